#pragma once

#include "engine/render/gl/objects.h"

namespace rq {

/// The least that a frame of a window can cost: one opaque picture of the framebuffer's size drawn over all of it,
/// with GL directly.
class PictureFloor {
 public:
  /// Makes the picture, for a viewport of that size at the framebuffer's corner.
  explicit PictureFloor(glm::ivec2 size);

  /// Draws it, without waiting for the driver.
  void Draw() const;

 private:
  glm::ivec2 size;
  Gl::Program program;
  Gl::Object texture;
  Gl::Object vertexArray{glGenVertexArrays, glDeleteVertexArrays};
  Gl::Object vertexBuffer{glGenBuffers, glDeleteBuffers};
};

}  // namespace rq
