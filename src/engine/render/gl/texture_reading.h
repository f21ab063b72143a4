#pragma once

#include "engine/render/gl/objects.h"

namespace rq {

/// Makes a texture the framebuffer to read from while it lasts.
class TextureReading {
 public:
  explicit TextureReading(GLuint texture) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  }
  ~TextureReading() { glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous)); }
  TextureReading(const TextureReading&) = delete;
  TextureReading& operator=(const TextureReading&) = delete;

 private:
  GLint previous = 0;
  Gl::Object framebuffer{glGenFramebuffers, glDeleteFramebuffers};
};

}  // namespace rq
