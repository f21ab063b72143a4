#include "engine/render/gl/surround.h"

#include <algorithm>
#include <array>

#include "engine/math/rect.h"
#include "engine/render/gl/quad_batch.h"

namespace rq {
namespace {

/// Halving stops at this width, and once a pixel left stands for this many rows of the picture, whichever comes later:
/// the blur is then as coarse on a low window as on a high one.
constexpr int kSmallestWidth = 24;
constexpr int kCoarsestRows = 28;
/// How bright the surround is beside the picture, and at the window's edge.
constexpr Pixel kDimmed{165, 165, 170, 255};
constexpr Pixel kDarkened{105, 105, 110, 255};
/// A bar this wide darkens all the way to the window's edge; a narrower one less.
constexpr float kDarkeningWidth = 400;
/// The most of the picture, as a share of its width or height, that a bar shows.
constexpr float kWidestStrip = 0.16F;
/// A shadow that the picture casts on the surround, this many pixels wide and this dark at the picture's edge.
constexpr float kShadowWidth = 28;
constexpr std::uint8_t kShadowAlpha = 90;

Pixel Mix(Pixel from, Pixel to, float share) {
  const auto channel = [&](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * share);
  };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), 255};
}

/// Draws the whole of a texture into the whole of a target.
int DrawInto(QuadBatch& batch, GLuint texture, const Gl::Target& target) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(0, 0, target.size.x, target.size.y);
  const Vec2 size(target.size);
  const auto corner = [&](Vec2 share) {
    return QuadBatch::Vertex{.position = share * size, .uv = share, .color = kWhitePixel};
  };
  batch.Add({.texture = texture, .blended = false}, false,
            std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
  return batch.Flush(target.size);
}

}  // namespace

const Gl::Target& Surround::Shrink(QuadBatch& batch, glm::ivec2 origin, glm::ivec2 size) {
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  if (!copy || copySize != size) {
    copy.emplace(Gl::MakeTexture(size, GL_RGB));
    copySize = size;
  } else {
    glBindTexture(GL_TEXTURE_2D, *copy);
  }
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, origin.x, origin.y, size.x, size.y);

  glm::ivec2 half = glm::max(size / 2, 1);
  if (halves.empty() || halves.front().size != half) {
    halves.clear();
    for (;;) {
      halves.emplace_back(half);
      if ((half.x <= kSmallestWidth && half.y * kCoarsestRows <= size.y) || half == glm::ivec2(1)) break;
      half = glm::max(half / 2, 1);
    }
  }
  drawCalls += DrawInto(batch, *copy, halves.front());
  for (size_t index = 1; index < halves.size(); ++index) {
    drawCalls += DrawInto(batch, halves[index - 1].texture, halves[index]);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, bound);
  return halves.back();
}

int Surround::Fill(QuadBatch& batch, glm::ivec2 whole, glm::ivec2 origin, glm::ivec2 size) {
  const Rect picture{Vec2(origin), Vec2(origin + size)};
  const Rect all{Vec2(0), Vec2(whole)};
  if (picture.IsEmpty() || (picture.min == all.min && picture.max == all.max)) {
    // A window of the picture's own shape needs none of the copies, which are as large as the picture.
    copy.reset();
    halves.clear();
    return 0;
  }

  drawCalls = 0;
  const Gl::Target& small = Shrink(batch, origin, size);
  const QuadBatch::State state{.texture = small.texture, .blended = false};
  // A bar mirrors the picture's edge at its own scale, or stretches the edge's strip if it is wider than that.
  const auto bar = [&](int axis, float edge, float end) {
    const float width = std::abs(end - edge);
    if (width < 1) return;
    const float pictureEdge = edge == picture.min[axis] ? 0.0F : 1.0F;
    const float reach = std::min(width, picture.Size()[axis] * kWidestStrip) / picture.Size()[axis];
    const float inwards = pictureEdge == 0 ? 1.0F : -1.0F;
    const int across = 1 - axis;
    const auto corner = [&](float along, float at, Pixel color) {
      Vec2 position;
      position[axis] = along;
      position[across] = at;
      Vec2 uv;
      uv[axis] = pictureEdge + inwards * reach * std::abs(along - edge) / width;
      uv[across] = (at - picture.min[across]) / picture.Size()[across];
      return QuadBatch::Vertex{.position = position, .uv = uv, .color = color};
    };
    const Pixel far = Mix(kDimmed, kDarkened, std::min(1.0F, width / kDarkeningWidth));
    const float low = all.min[across];
    const float high = all.max[across];
    batch.Add(state, false,
              std::array{corner(edge, low, kDimmed), corner(end, low, far), corner(end, high, far),
                         corner(edge, high, kDimmed)});
    // The picture's shadow on the bar.
    const float shadowEnd = edge + (end - edge) * std::min(kShadowWidth, width / 2) / width;
    const auto shade = [&](float along, float at, std::uint8_t alpha) {
      Vec2 position;
      position[axis] = along;
      position[across] = at;
      return QuadBatch::Vertex{.position = position, .color = {0, 0, 0, alpha}};
    };
    batch.Add({.shading = QuadBatch::Shading::Solid}, false,
              std::array{shade(edge, low, kShadowAlpha), shade(shadowEnd, low, 0), shade(shadowEnd, high, 0),
                         shade(edge, high, kShadowAlpha)});
  };
  bar(0, picture.min.x, all.min.x);
  bar(0, picture.max.x, all.max.x);
  bar(1, picture.min.y, all.min.y);
  bar(1, picture.max.y, all.max.y);

  glViewport(0, 0, whole.x, whole.y);
  return drawCalls + batch.Flush(whole);
}

}  // namespace rq
