#include "engine/render/gl/distortion.h"

#include <array>

#include "engine/render/chromatic_aberration.h"
#include "engine/render/gl/quad_batch.h"
#include "engine/render/glitch_effect.h"

namespace rq {

/// Some of the picture's channels, enlarged about its centre.
struct Distortion::Pass {
  Pixel channels;  ///< With an alpha of 0 they are added to the pass before.
  float zoom;
};

void Distortion::Add(QuadBatch& batch, glm::ivec2 origin, glm::ivec2 size, const GlitchEffect* glitch,
                     const ChromaticAberration* aberration) {
  CopyPicture(origin, size);
  framesUnused = -1;
  if (!aberration) return AddBands(batch, glitch, {kWhitePixel, 1});
  AddBands(batch, glitch, {{0, 255, 255, 255}, 1});
  AddBands(batch, glitch, {{255, 0, 0, 0}, 1 + 2 * aberration->amount});
}

void Distortion::EndFrame() {
  // Effects come in bursts; a copy kept over a short pause is not made again at each.
  constexpr int kFramesKeptUnused = 120;
  if (++framesUnused > kFramesKeptUnused) copy.reset();
}

void Distortion::CopyPicture(glm::ivec2 origin, glm::ivec2 size) {
  if (copy && copy->size == size) {
    glBindTexture(GL_TEXTURE_2D, copy->texture);
  } else {
    copy.emplace(size, Gl::MakeTexture(size, GL_RGB));
  }
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, origin.x, origin.y, size.x, size.y);
}

void Distortion::AddBands(QuadBatch& batch, const GlitchEffect* glitch, const Pass& pass) const {
  const QuadBatch::State state{.texture = copy->texture, .blended = pass.channels.a == 0};
  float bottom = 0;
  for (int index = 0; index < (glitch ? GlitchEffect::kBandCount : 1); ++index) {
    const GlitchEffect::Band band = glitch ? glitch->BandAt(index) : GlitchEffect::Band{1, 0};
    const auto vertex = [&](Vec2 share) {
      return QuadBatch::Vertex{.position = share * Vec2(copy->size),
                               .uv = (share - 0.5F) / pass.zoom + Vec2(0.5F - band.shift, 0.5F),
                               .color = pass.channels};
    };
    batch.Add(state, false,
              std::array{vertex({0, bottom}), vertex({1, bottom}), vertex({1, band.top}), vertex({0, band.top})});
    bottom = band.top;
  }
}

}  // namespace rq
