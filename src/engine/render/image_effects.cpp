/*
 * Computes the shifted bands of a glitch and draws a vignette as a mesh. BandAt expects an index
 * below BandCount, which depends on the mode. Draw lays rings of quads from a clear inner ellipse
 * to an outer one at full strength, and leaves the middle undrawn.
 */
#include "engine/render/image_effects.h"

#include <array>
#include <numbers>

#include "engine/render/draw_list.h"

namespace rq {
namespace {

constexpr int kTearingBands = 24;
constexpr int kJitterBands = 160;
constexpr float kWidestTear = 0.14F;
constexpr float kWidestJitter = 0.02F;
constexpr double kPatternsPerPhase = 5;
constexpr int kVignetteSectors = 32;
constexpr int kVignetteRings = 6;

/// A number from 0 to 1 that looks random. Drawing must leave the game's own random numbers alone.
float Noise(std::uint32_t pattern, std::uint32_t index) {
  std::uint32_t bits = (pattern + 1) * 0x9e3779b1U + index * 0x85ebca6bU;
  bits = (bits ^ bits >> 15) * 0x2c1b3c6dU;
  bits = (bits ^ bits >> 12) * 0x297a2d39U;
  // Keeps 24 bits, which a float holds exactly, so the result stays below 1.
  return static_cast<float>(bits >> 8) / (1 << 24);
}

}  // namespace

void GlitchEffect::Describe(Fields& fields) {
  fields("mode", mode);
  fields("tearingSpeed", tearingSpeed);
  fields("tearingIntensity", tearingIntensity);
}

int GlitchEffect::BandCount() const { return mode == Mode::Tearing ? kTearingBands : kJitterBands; }

GlitchEffect::Band GlitchEffect::BandAt(int index) const {
  // Rounding makes the bands hold still and then jump together, five times for each unit of phase.
  const auto pattern = static_cast<std::uint32_t>(std::llround(phase * kPatternsPerPhase));
  const float end = index + 1 == BandCount() ? index + 1 : index + 0.55F + 0.9F * Noise(pattern, index * 3);
  const float strength = Clamp01(tearingIntensity);
  const bool moves = Noise(pattern, index * 3 + 1) < 0.25F + 0.5F * strength;
  // At an intensity of 0.25 a band moves with a chance of 0.375, by up to 0.035 either way when
  // tearing and 0.005 otherwise.
  const float widest = strength * (mode == Mode::Tearing ? kWidestTear : kWidestJitter);
  return {end / BandCount(), moves ? (2 * Noise(pattern, index * 3 + 2) - 1) * widest : 0};
}

void Vignette::Describe(Fields& fields) {
  fields("color", color);
  fields("intensity", intensity);
  fields("radius", radius);
}

void Vignette::Draw(DrawList& list, Vec2 size) const {
  // Rings of an ellipse that reaches a little beyond the corners.
  const auto vertex = [&](int ring, int sector) {
    const float share = static_cast<float>(ring) / kVignetteRings;
    // The remainder brings sector 32 back to angle 0, so the last quad meets the first at exactly
    // the same points.
    const float angle = 2 * std::numbers::pi_v<float> * (sector % kVignetteSectors) / kVignetteSectors;
    // The corners lie about 0.707 from the centre in shares of the size, so 0.72 covers them even
    // along the straight sides between sectors. With a radius of 0.5 the rings run from 0.36 to
    // 0.72.
    const Vec2 outward = Vec2(std::cos(angle), std::sin(angle)) * Lerp(radius, 1.0F, share) * 0.72F;
    return MeshVertex{.position = size * (0.5F + outward), .color{.a = glm::smoothstep(0.0F, 1.0F, share)}};
  };
  for (int ring = 0; ring < kVignetteRings; ++ring) {
    for (int sector = 0; sector < kVignetteSectors; ++sector) {
      const std::array quad{vertex(ring, sector), vertex(ring + 1, sector), vertex(ring + 1, sector + 1),
                            vertex(ring, sector + 1)};
      list.DrawMesh(nullptr, quad, {color.WithAlpha(color.a * intensity)});
    }
  }
}

}  // namespace rq
