#pragma once

#include "engine/scene/component.h"

namespace rq::RovatCrazy {

/// Four unseen walls that keep just outside the screen. Each wall's right axis is the normal about which bullets
/// bounce.
class ScreenBorderColliderInWorld final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Update() override;

  Ref<GameObject> wallLeft;
  Ref<GameObject> wallRight;
  Ref<GameObject> wallTop;
  Ref<GameObject> wallBottom;

  Vec2 enclosedSize{0};
};

}  // namespace rq::RovatCrazy
