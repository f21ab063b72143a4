/*
 * Works out how bands of the picture shift from hashed numbers instead of stored ones, so the same
 * phase, intensity and index give the same band again. BandAt turns the phase into a pattern
 * number and takes three numbers per band from Noise: for its end, whether it moves, and how far.
 */
#include "engine/render/glitch_effect.h"

#include <cmath>
#include <cstdint>

namespace rq {
namespace {

constexpr float kWidestTear = 0.14F;
constexpr double kPatternsPerPhase = 5;

/// A number from 0 to 1 that looks random. Drawing must leave the game's own random numbers alone.
float Noise(std::uint32_t pattern, std::uint32_t index) {
  std::uint32_t bits = (pattern + 1) * 0x9e3779b1U + index * 0x85ebca6bU;
  bits = (bits ^ bits >> 15) * 0x2c1b3c6dU;
  bits = (bits ^ bits >> 12) * 0x297a2d39U;
  return static_cast<float>(bits >> 8) / (1 << 24);
}

}  // namespace

void GlitchEffect::Describe(Fields& fields) {
  fields("tearingSpeed", tearingSpeed);
  fields("tearingIntensity", tearingIntensity);
}

GlitchEffect::Band GlitchEffect::BandAt(int index) const {
  const auto pattern = static_cast<std::uint32_t>(std::llround(phase * kPatternsPerPhase));
  // Ends stay in order despite the noise: index 3 ends at 4.45 at most, index 4 at 4.55 at least.
  const float end = index + 1 == kBandCount ? index + 1 : index + 0.55F + 0.9F * Noise(pattern, index * 3);
  const float strength = Clamp01(tearingIntensity);
  const bool moves = Noise(pattern, index * 3 + 1) < 0.25F + 0.5F * strength;
  const float widest = strength * kWidestTear;
  return {end / kBandCount, moves ? (2 * Noise(pattern, index * 3 + 2) - 1) * widest : 0};
}

}  // namespace rq
