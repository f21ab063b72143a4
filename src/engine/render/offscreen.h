#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"

namespace rq {

/// The pixels of a finished frame.
struct Snapshot {
  /// The pixel at that `Screen` position: from the bottom left, y up. Throws `OutOfRangeError`.
  Pixel At(int x, int y) const;
  /// Throws `IoError`.
  void SavePng(const std::filesystem::path& file) const;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;  ///< Row by row, from the top.
};

/// Drawing without a display. The GL context is made on first use, so a run that never draws never pays for it;
/// `Error` is thrown when none can be had.
namespace Offscreen {

/// Draws the scene as it stands, at the `Screen`'s size.
Snapshot Capture();
/// The same in the middle of a window of that size, which shows the rest as a window does.
Snapshot Capture(glm::ivec2 window);
/// The draw calls of the last captured frame; 0 before the first.
int DrawCalls();
/// Makes the context current, with a framebuffer of the `Screen`'s size bound, and gives its renderer.
Renderer& Bind();

}  // namespace Offscreen
}  // namespace rq
