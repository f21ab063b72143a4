#pragma once

#include <optional>

#include "engine/render/gl/objects.h"

namespace rq {

class ChromaticAberration;
class GlitchEffect;
class QuadBatch;

/// Draws the picture over itself, torn and with its colours parted.
class Distortion {
 public:
  /// Copies that rectangle of the bound framebuffer and adds the quads that draw it back. Either effect may be null.
  void Add(QuadBatch& batch, glm::ivec2 origin, glm::ivec2 size, const GlitchEffect* glitch,
           const ChromaticAberration* aberration);
  /// Lets the copy go once no effect has been drawn for a while: it is as large as the picture.
  void EndFrame();

 private:
  struct Pass;

  /// The picture as it was before the effect, without its alpha, which a window may not have.
  struct Copy {
    glm::ivec2 size;
    Gl::Object texture;
  };

  void CopyPicture(glm::ivec2 origin, glm::ivec2 size);
  void AddBands(QuadBatch& batch, const GlitchEffect* glitch, const Pass& pass) const;

  std::optional<Copy> copy;
  int framesUnused = 0;
};

}  // namespace rq
