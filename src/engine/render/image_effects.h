#pragma once

#include <boost/describe/enum.hpp>

#include "engine/scene/component.h"

// Each of these acts, while it is enabled, on the picture as the camera on its object leaves it.

namespace rq {

class DrawList;

/// Slides bands of the picture sideways.
class GlitchEffect final : public Component {
 public:
  /// Many thin lines that tremble, or a few broad bands that jump.
  enum class Mode { Jitter, Tearing };
  BOOST_DESCRIBE_NESTED_ENUM(Mode, Jitter, Tearing)

  /// A strip across the picture, in fractions of its size.
  struct Band {
    float top;
    float shift;
  };

  void Describe(Fields& fields) override;

  int BandCount() const;
  /// The bands as they stand now, from the bottom up; the last one ends at 1.
  Band BandAt(int index) const;

  Mode mode = Mode::Tearing;
  float tearingSpeed = 1;          ///< How quickly the bands change, on scaled time.
  float tearingIntensity = 0.25F;  ///< How many bands move and how far, from 0 to 1.

 private:
  void Update() override { phase += tearingSpeed * Time::Delta(); }

  double phase = 0;
};

/// Parts red from green and blue, the more the farther from the centre.
class ChromaticAberration final : public Component {
 public:
  void Describe(Fields& fields) override { fields("amount", amount); }

  float amount = 0.015F;  ///< How far they part at the edges, as a fraction of the picture's size.
};

/// Darkens the picture toward its edges.
class Vignette final : public Component {
 public:
  void Describe(Fields& fields) override;
  /// Draws it over a picture of that size.
  void Draw(DrawList& list, Vec2 size) const;

  Color color = Color::Black();
  float intensity = 0.9F;  ///< Its opacity in the corners.
  float radius = 0.35F;    ///< The share of the way to the corners that stays clear.
};

}  // namespace rq
