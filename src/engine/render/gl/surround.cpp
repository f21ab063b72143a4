#include "engine/render/gl/surround.h"

#include <algorithm>
#include <array>

#include "engine/math/rect.h"
#include "engine/render/gl/quad_batch.h"

namespace rq {
namespace {

/// Halving stops at this width: a pixel left then stands for some 16 of the picture.
constexpr int kSmallestWidth = 48;
/// How bright the surround is beside the picture.
constexpr Pixel kDimmed{128, 128, 132, 255};
/// A shadow that the picture casts on the surround, this many pixels wide and this dark at the picture's edge.
constexpr float kShadowWidth = 28;
constexpr std::uint8_t kShadowAlpha = 110;

void Blit(GLuint from, glm::ivec2 origin, glm::ivec2 size, const Gl::Target& to) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer);
  const glm::ivec2 end = origin + size;
  glBlitFramebuffer(origin.x, origin.y, end.x, end.y, 0, 0, to.size.x, to.size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

}  // namespace

const Gl::Target& Surround::Shrink(glm::ivec2 origin, glm::ivec2 size) {
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  glm::ivec2 half = glm::max(size / 2, 1);
  if (halves.empty() || halves.front().size != half) {
    halves.clear();
    for (;;) {
      halves.emplace_back(half);
      if (half.x <= kSmallestWidth || half == glm::ivec2(1)) break;
      half = glm::max(half / 2, 1);
    }
  }
  Blit(bound, origin, size, halves.front());
  for (size_t index = 1; index < halves.size(); ++index) {
    Blit(halves[index - 1].framebuffer, {0, 0}, halves[index - 1].size, halves[index]);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, bound);
  return halves.back();
}

int Surround::Fill(QuadBatch& batch, glm::ivec2 whole, glm::ivec2 origin, glm::ivec2 size) {
  const Rect picture{Vec2(origin), Vec2(origin + size)};
  const Rect all{Vec2(0), Vec2(whole)};
  if (size.x <= 0 || size.y <= 0 || (picture.min == all.min && picture.max == all.max)) return 0;

  const Gl::Target& small = Shrink(origin, size);
  // The enlarged picture covers everything and is centred on the picture itself.
  const float scale = std::max(all.Size().x / picture.Size().x, all.Size().y / picture.Size().y);
  const Vec2 centre = picture.Center();
  const auto corner = [&](Vec2 at) {
    return QuadBatch::Vertex{.position = at, .uv = (at - centre) / (scale * picture.Size()) + 0.5F, .color = kDimmed};
  };
  const auto fill = [&](Vec2 min, Vec2 max) {
    if (min.x >= max.x || min.y >= max.y) return;
    batch.Add({.texture = small.texture, .blended = false}, false,
              std::array{corner(min), corner({max.x, min.y}), corner(max), corner({min.x, max.y})});
  };
  fill(all.min, {picture.min.x, all.max.y});
  fill({picture.max.x, all.min.y}, all.max);
  fill({picture.min.x, all.min.y}, {picture.max.x, picture.min.y});
  fill({picture.min.x, picture.max.y}, {picture.max.x, all.max.y});

  // Each shadow fades from the picture's edge outwards: `from` is on the edge, `to` the way out.
  const auto shade = [&](Vec2 from0, Vec2 from1, Vec2 out) {
    const QuadBatch::Vertex dark{.color = {0, 0, 0, kShadowAlpha}};
    const QuadBatch::Vertex clear{.color = {0, 0, 0, 0}};
    auto a = dark, b = dark, c = clear, d = clear;
    a.position = from0;
    b.position = from1;
    c.position = glm::clamp(from1 + out * kShadowWidth, all.min, all.max);
    d.position = glm::clamp(from0 + out * kShadowWidth, all.min, all.max);
    batch.Add({.shading = QuadBatch::Shading::Solid}, false, std::array{a, b, c, d});
  };
  if (picture.min.x > 0) shade(picture.min, {picture.min.x, picture.max.y}, {-1, 0});
  if (picture.max.x < all.max.x) shade({picture.max.x, picture.min.y}, picture.max, {1, 0});
  if (picture.min.y > 0) shade(picture.min, {picture.max.x, picture.min.y}, {0, -1});
  if (picture.max.y < all.max.y) shade({picture.min.x, picture.max.y}, picture.max, {0, 1});

  glViewport(0, 0, whole.x, whole.y);
  return batch.Flush(whole);
}

}  // namespace rq
