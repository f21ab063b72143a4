#include "engine/scene/slabs.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <utility>

#include <sys/mman.h>

#include "base/immortal.h"

namespace rq {
namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = Slabs::kLargest / kGrain + 1;

struct Piece {
  Piece* next;
};

/// Lies at the start of its block, which is aligned to its own size, so a piece finds it by rounding its address down.
struct alignas(64) Block {
  Block* previous = nullptr;  ///< In its class's list of blocks with room.
  Block* next = nullptr;
  Piece* free = nullptr;              ///< Pieces given back.
  std::size_t fresh = sizeof(Block);  ///< The offset of the first piece never handed out.
  std::size_t pieceSize = 0;
  std::size_t live = 0;
  bool roomy = false;  ///< Whether it is in its class's list.

  bool IsFull() const { return !free && fresh + pieceSize > Slabs::kBlockBytes; }
};

struct Pool {
  std::mutex mutex;
  Block* roomy[kClasses] = {};  ///< For each class, the blocks that have room, last opened or last freed in first.
  Block* spare = nullptr;
  int blocks = 0;

  void Enlist(Block& block) {
    Block*& head = roomy[block.pieceSize / kGrain];
    block.previous = nullptr;
    block.next = head;
    if (head) head->previous = &block;
    head = &block;
    block.roomy = true;
  }

  void Unlist(Block& block) {
    (block.previous ? block.previous->next : roomy[block.pieceSize / kGrain]) = block.next;
    if (block.next) block.next->previous = block.previous;
    block.roomy = false;
  }

  Block& Open(std::size_t pieceSize) {
    void* memory = std::exchange(spare, nullptr);
    if (!memory) memory = MapAligned();
    ++blocks;
    auto& block = *new (memory) Block;
    block.pieceSize = pieceSize;
    Enlist(block);
    return block;
  }

  void Close(Block& block) {
    Unlist(block);
    --blocks;
    if (!spare) {
      spare = &block;
    } else {
      munmap(&block, Slabs::kBlockBytes);
    }
  }

  /// A block's worth of fresh pages, aligned to its size.
  static void* MapAligned() {
    constexpr std::size_t kSpan = 2 * Slabs::kBlockBytes;
    void* mapped = mmap(nullptr, kSpan, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + Slabs::kBlockBytes - 1) & ~(Slabs::kBlockBytes - 1);
    if (aligned > start) munmap(mapped, aligned - start);
    if (const std::uintptr_t end = aligned + Slabs::kBlockBytes; end < start + kSpan) {
      munmap(reinterpret_cast<void*>(end), start + kSpan - end);
    }
    return reinterpret_cast<void*>(aligned);
  }
};

thread_local std::int64_t handouts = 0;

Block& BlockOf(void* memory) {
  return *reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(memory) & ~(Slabs::kBlockBytes - 1));
}

}  // namespace

void* Slabs::Allocate(std::size_t size) {
  if (kInBlocks && size <= kLargest) {
    Pool& pool = Immortal<Pool>();
    ++handouts;
    const std::size_t pieceSize = (std::max<std::size_t>(size, 1) + kGrain - 1) / kGrain * kGrain;
    const std::scoped_lock lock(pool.mutex);
    Block* block = pool.roomy[pieceSize / kGrain];
    if (!block) block = &pool.Open(pieceSize);
    void* piece = nullptr;
    if (block->free) {
      piece = std::exchange(block->free, block->free->next);
    } else {
      piece = reinterpret_cast<char*>(block) + block->fresh;
      block->fresh += pieceSize;
    }
    ++block->live;
    if (block->IsFull()) pool.Unlist(*block);
    return piece;
  }
  return ::operator new(size, std::align_val_t{kAlignment});
}

void Slabs::Free(void* memory, std::size_t size) noexcept {
  if (!memory) return;
  if (kInBlocks && size <= kLargest) {
    Pool& pool = Immortal<Pool>();
    Block& block = BlockOf(memory);
    const std::scoped_lock lock(pool.mutex);
    block.free = new (memory) Piece{block.free};
    --block.live;
    if (block.live == 0) {
      if (!block.roomy) pool.Enlist(block);
      pool.Close(block);
    } else if (!block.roomy) {
      pool.Enlist(block);
    }
    return;
  }
  ::operator delete(memory, size, std::align_val_t{kAlignment});
}

std::int64_t Slabs::Handouts() { return handouts; }

int Slabs::Blocks() {
  Pool& pool = Immortal<Pool>();
  const std::scoped_lock lock(pool.mutex);
  return pool.blocks + (pool.spare ? 1 : 0);
}

}  // namespace rq
