#pragma once

#include "engine/scene/component.h"

namespace rq {

/// While enabled, slides bands of the picture sideways, as the camera on its object leaves it.
class GlitchEffect final : public Component {
 public:
  static constexpr int kBandCount = 24;

  /// A strip across the picture, in fractions of its size.
  struct Band {
    float top;
    float shift;
  };

  void Describe(Fields& fields) override;

  /// The bands as they stand now, from the bottom up; the last one ends at 1.
  Band BandAt(int index) const;

  float tearingSpeed = 1;          ///< How quickly the bands change, on scaled time.
  float tearingIntensity = 0.25F;  ///< How many bands move and how far, from 0 to 1.

 private:
  void Update() override { phase += tearingSpeed * Time::Delta(); }

  double phase = 0;
};

}  // namespace rq
