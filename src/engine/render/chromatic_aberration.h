#pragma once

#include "engine/scene/component.h"

namespace rq {

/// While enabled, parts red from green and blue in the picture that the camera on its object leaves, the more the
/// farther from the centre.
class ChromaticAberration final : public Component {
 public:
  void Describe(Fields& fields) override { fields("amount", amount); }

  float amount = 0.015F;  ///< How far they part at the edges, as a fraction of the picture's size.
};

}  // namespace rq
