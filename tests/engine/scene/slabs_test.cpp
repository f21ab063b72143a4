#include "engine/scene/slabs.h"

#include <cstring>
#include <memory>
#include <new>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace rq {
namespace {

class Slabs : public testing::Test {
 protected:
  void SetUp() override {
    if (!rq::Slabs::kInBlocks) GTEST_SKIP() << "This build takes every piece from the general heap";
  }

  static std::uintptr_t Address(void* piece) { return reinterpret_cast<std::uintptr_t>(piece); }
};

TEST_F(Slabs, PiecesMadeInTurnLieSideBySideAndEmptyBlocksGoBack) {
  const int blocksBefore = rq::Slabs::Blocks();
  // More than fit in one block, of a size that nothing else in this test asks for.
  constexpr std::size_t kSize = 200;
  constexpr std::size_t kPiece = 208;
  std::vector<void*> pieces;
  for (std::size_t i = 0; i < 2 * rq::Slabs::kBlockBytes / kPiece; ++i) pieces.push_back(rq::Slabs::Allocate(kSize));

  int gaps = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_EQ(Address(pieces[i]) % 16, 0U);
    if (i > 0 && Address(pieces[i]) != Address(pieces[i - 1]) + kPiece) ++gaps;
  }
  EXPECT_LE(gaps, 2);  // Only where a block is full and the next begins.
  EXPECT_GE(rq::Slabs::Blocks(), blocksBefore + 2);

  // A piece given back is the next one handed out.
  void* const middle = pieces[pieces.size() / 2];
  rq::Slabs::Free(middle, kSize);
  EXPECT_EQ(rq::Slabs::Allocate(kSize), middle);

  for (void* piece : pieces) rq::Slabs::Free(piece, kSize);
  EXPECT_LE(rq::Slabs::Blocks(), blocksBefore + 1);  // One empty block may be kept for the next.
}

TEST_F(Slabs, SizesDoNotShareBlocksAndLargePiecesComeFromTheHeap) {
  const auto before = rq::Slabs::Handouts();
  void* const small = rq::Slabs::Allocate(24);
  void* const other = rq::Slabs::Allocate(40);
  EXPECT_NE(Address(small) / rq::Slabs::kBlockBytes, Address(other) / rq::Slabs::kBlockBytes);
  void* const large = rq::Slabs::Allocate(rq::Slabs::kLargest + 1);
  std::memset(large, 0xab, rq::Slabs::kLargest + 1);
  EXPECT_EQ(rq::Slabs::Handouts() - before, 2);
  std::thread([] { EXPECT_EQ(rq::Slabs::Handouts(), 0); }).join();  // Each thread counts its own.
  rq::Slabs::Free(small, 24);
  rq::Slabs::Free(other, 40);
  rq::Slabs::Free(large, rq::Slabs::kLargest + 1);
}

template <class T>
concept Makeable = requires { new T; };

// A type that needs the blocks' alignment is made aligned, small or large, whatever the plain `new` gives; one that
// needs more is refused: at compile time where the plain `new` aligns to 16, at run time where it aligns to less.
TEST(SlabAlignment, TypesOfTheBlocksAlignmentAreAlignedAndThoseOfMoreAreRefused) {
  struct alignas(16) Small : InSlabs {
    char bytes[24];
  };
  struct alignas(16) Large : InSlabs {
    char bytes[rq::Slabs::kLargest + 16];
  };
  struct alignas(32) Over : InSlabs {
    char bytes[8];
  };
  std::vector<Small*> smalls;
  for (int i = 0; i < 8; ++i) smalls.push_back(new Small);
  const auto large = std::make_unique<Large>();
  for (Small* const small : smalls) {
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(small) % rq::Slabs::kAlignment, 0u);
    delete small;
  }
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(large.get()) % rq::Slabs::kAlignment, 0u);
#if __STDCPP_DEFAULT_NEW_ALIGNMENT__ >= 16
  static_assert(!Makeable<Over>);
  static_assert(Makeable<Small>);
#else
  EXPECT_THROW(delete new Over, std::bad_alloc);
#endif
}

using SlabsThreaded = Slabs;

TEST_F(SlabsThreaded, PiecesAreNeverHandedOutTwice) {
  constexpr int kThreads = 4;
  constexpr int kPieces = 20000;
  std::vector<std::thread> threads;
  std::vector<int> wrong(kThreads);
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([thread, &wrong] {
      std::vector<int*> pieces;
      for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < kPieces; ++i) {
          auto* piece = static_cast<int*>(rq::Slabs::Allocate(48));
          *piece = thread * kPieces + i;
          pieces.push_back(piece);
        }
        for (int i = 0; i < kPieces; ++i) wrong[thread] += *pieces[i] != thread * kPieces + i;
        // Give back every other one, then the rest, so that blocks fill from their free lists.
        for (int i = 0; i < kPieces; i += 2) rq::Slabs::Free(pieces[i], 48);
        for (int i = 1; i < kPieces; i += 2) rq::Slabs::Free(pieces[i], 48);
        pieces.clear();
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(wrong, std::vector<int>(kThreads, 0));
}

}  // namespace
}  // namespace rq
