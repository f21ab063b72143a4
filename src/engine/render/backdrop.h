#pragma once

#include "engine/scene/component.h"

namespace rq {

class SpriteRenderer;

/// Scales its object evenly and moves it so that its `SpriteRenderer` covers all that the main camera shows, whatever
/// the screen's shape and the camera's size. It is never scaled below 1.
class Backdrop final : public Component {
 public:
  void Describe(Fields& fields) override { fields("anchor", anchor); }
  /// After whatever moves the camera.
  int ExecutionOrder() const override { return 1000; }

  /// The point that picture and view have in common, as fractions of each: [0.5, 0] keeps a floor at the bottom.
  Vec2 anchor{0.5F};

 private:
  void Awake() override;
  void OnEnable() override { Cover(); }
  void LateUpdate() override { Cover(); }
  void Cover();

  Ref<SpriteRenderer> renderer;
};

}  // namespace rq
