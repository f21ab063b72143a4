#pragma once

#include "engine/scene/component.h"

namespace rq::QuendleTrap {

/// Lets the player drag the body from anywhere on the screen, and tells the round how large the play area is.
class PlayerMove final : public Component {
 public:
  void Describe(Fields& fields) override;

  bool IsTouching() const { return isTouching; }
  /// Whether the player has touched the screen since the round started.
  bool CheckStartGame() const { return checkStartGame; }

 private:
  void OnEnable() override { StartTimeline(MeasureTimeline()); }
  void Update() override;

  Timeline MeasureTimeline();
  void MeasurePlayArea();
  void BeginDrag();
  void Drag();

  float moveSpeedMax = 1;          ///< How far the body goes for each unit that the finger does.
  int moveType = 0;                ///< With anything but 0, the body goes to the finger instead.
  Ref<GameObject> followTutorial;  ///< Hidden by the first touch.

  Vec2 range{3, 5};  ///< Half the play area's width and height.
  Vec2 targetPosition{0};
  Vec2 oldPointerPosition{0};
  bool isTouching = false;
  bool checkStartGame = false;
};

}  // namespace rq::QuendleTrap
