#pragma once

#include <optional>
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
  /// Copies the picture and halves it until it is small, each half the mean of four pixels of the one before. Gives
  /// the last. Needs no blits, which OpenGL ES 2 lacks.
  const Gl::Target& Shrink(QuadBatch& batch, glm::ivec2 origin, glm::ivec2 size);

  std::optional<Gl::Object> copy;
  glm::ivec2 copySize{0};
  std::vector<Gl::Target> halves;
  int drawCalls = 0;  ///< Of the fill under way.
};

}  // namespace rq
