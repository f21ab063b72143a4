#pragma once

#include <vector>

#include "engine/render/gl/objects.h"

namespace rq {

class QuadBatch;

/// Fills the part of a framebuffer that the picture leaves bare with the picture's own edges, mirrored outwards,
/// blurred and dimmed, so that a window of any shape is filled and the scene seems to go on beside it.
class Surround {
 public:
  /// The picture is the rectangle at `origin` of the bound framebuffer, which is `whole` pixels large. Returns the
  /// draw calls; none when the picture fills it.
  int Fill(QuadBatch& batch, glm::ivec2 whole, glm::ivec2 origin, glm::ivec2 size);

 private:
  /// Halves the picture until it is small, each half the mean of four pixels of the one before. Gives the last.
  const Gl::Target& Shrink(glm::ivec2 origin, glm::ivec2 size);

  std::vector<Gl::Target> halves;
};

}  // namespace rq
