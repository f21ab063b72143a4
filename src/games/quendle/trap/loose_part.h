#pragma once

#include "engine/scene/component.h"

namespace rq::QuendleTrap {

/// A part of the player that is seen to fly off when its own object is switched off.
class LoosePart final : public Component {
 public:
  void Describe(Fields& fields) override { fields("flight", flight); }

 private:
  void OnDisable() override;

  Ref<GameObject> flight;  ///< A template whose particles take the part's sprite and width.
};

}  // namespace rq::QuendleTrap
