#pragma once

#include <cstddef>
#include <cstdint>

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

  /// Aligned to 16 bytes, for any scalar type; a class whose pieces come from here deletes the aligned `operator new`,
  /// so that a type that needs more cannot be made. Throws `std::bad_alloc`.
  static void* Allocate(std::size_t size);
  /// `size` is what was asked for.
  static void Free(void* memory, std::size_t size) noexcept;

  /// How many pieces this thread has been handed from blocks. Those from the general heap are not counted here.
  static std::int64_t Handouts();
  /// How many blocks are held, the spare among them.
  static int Blocks();
};

}  // namespace rq
