#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RQ_SLABS_USE_HEAP 1
#endif
#endif

namespace rq {

/// Memory for the scene's many small pieces: objects, their transforms and components. Pieces of about the same size
/// share blocks, so those made one after another lie side by side and a pass over them reads memory in order. A block
/// that empties goes back to the system, but for one kept for the next. Safe on any thread.
///
/// Under AddressSanitizer every piece comes from the general heap instead, so that a use after free is still caught.
class Slabs {
 public:
  /// Larger pieces come from the general heap.
  static constexpr std::size_t kLargest = 1024;
  static constexpr std::size_t kBlockBytes = 64 * 1024;
#ifdef RQ_SLABS_USE_HEAP
  static constexpr bool kInBlocks = false;
#else
  /// Whether pieces come from blocks in this build.
  static constexpr bool kInBlocks = true;
#endif

  /// What every piece is aligned to.
  static constexpr std::size_t kAlignment = 16;

  /// Aligned to `kAlignment`, for any scalar type. Throws `std::bad_alloc`.
  static void* Allocate(std::size_t size);
  /// `size` is what was asked for.
  static void Free(void* memory, std::size_t size) noexcept;

  /// How many pieces this thread has been handed from blocks. Those from the general heap are not counted here.
  static std::int64_t Handouts();
  /// How many blocks are held, the spare among them.
  static int Blocks();
};

/// Gives a class's pieces from the blocks: derive from it. A type that needs more than `Slabs::kAlignment` does not
/// compile where the plain `new` aligns to that much already; where it aligns to less (8 bytes in WebAssembly), a
/// type of 16 comes by way of the aligned `new` and one that needs more throws `std::bad_alloc`.
struct InSlabs {
  static void* operator new(std::size_t size) { return Slabs::Allocate(size); }
  static void operator delete(void* memory, std::size_t size) noexcept { Slabs::Free(memory, size); }
#if __STDCPP_DEFAULT_NEW_ALIGNMENT__ >= 16
  static void* operator new(std::size_t size, std::align_val_t alignment) = delete;
#else
  static void* operator new(std::size_t size, std::align_val_t alignment) {
    if (static_cast<std::size_t>(alignment) > Slabs::kAlignment) throw std::bad_alloc();
    return Slabs::Allocate(size);
  }
  static void operator delete(void* memory, std::size_t size, std::align_val_t) noexcept { Slabs::Free(memory, size); }
#endif
};

}  // namespace rq
