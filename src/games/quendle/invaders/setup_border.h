#pragma once

#include "engine/scene/component.h"

namespace rq::QuendleInvaders {

/// Keeps the three walls on the screen's edges from shortly after the start, and tells the round how large that area
/// is. Each wall's surface runs through its position, and its right axis points into the area.
class SetupBorder final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Start() override { StartTimeline(FitToScreen()); }
  Timeline FitToScreen() const;

  Ref<GameObject> wallTop;
  Ref<GameObject> wallLeft;
  Ref<GameObject> wallRight;
};

}  // namespace rq::QuendleInvaders
