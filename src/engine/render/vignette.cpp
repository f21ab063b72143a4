/*
 * Draws a clear centre surrounded by rings of quads whose opacity grows outward, stretched to the
 * picture's size. The vertices carry the fade; the paint carries the colour and intensity.
 */
#include "engine/render/vignette.h"

#include <array>

#include "engine/render/draw_list.h"

namespace rq {
namespace {

constexpr int kSectors = 32;
constexpr int kRings = 6;

}  // namespace

void Vignette::Describe(Fields& fields) {
  fields("color", color);
  fields("intensity", intensity);
  fields("radius", radius);
}

void Vignette::Draw(DrawList& list, Vec2 size) const {
  // Rings of an ellipse that reaches a little beyond the corners.
  const auto vertex = [&](int ring, int sector) {
    const float share = static_cast<float>(ring) / kRings;
    // Corners lie about 0.707 from the centre, so 0.72 covers them. A radius of 0.35 starts the
    // fade at 0.252. The modulo makes the last sector meet the first exactly.
    const Vec2 outward = DirectionOf(360.0F * (sector % kSectors) / kSectors) * Lerp(radius, 1.0F, share) * 0.72F;
    return MeshVertex{.position = size * (0.5F + outward), .color{.a = glm::smoothstep(0.0F, 1.0F, share)}};
  };
  for (int ring = 0; ring < kRings; ++ring) {
    for (int sector = 0; sector < kSectors; ++sector) {
      const std::array quad{vertex(ring, sector), vertex(ring + 1, sector), vertex(ring + 1, sector + 1),
                            vertex(ring, sector + 1)};
      list.DrawMesh(nullptr, quad, {color.WithAlpha(color.a * intensity)});
    }
  }
}

}  // namespace rq
