#pragma once

#include "engine/scene/component.h"
#include "games/quendle/invaders/knife_bullet.h"

namespace rq {
class WorldText;
namespace Quendle {
class GuideLine;
}
}  // namespace rq

namespace rq::QuendleInvaders {

/// The launcher. While the round runs, a finger held at or above it aims a knife, and letting go throws it.
class KnifePick final : public Component {
 public:
  /// The point of the world under a `Screen` pixel.
  static Vec2 WorldPoint(Vec2 touchPos);
  /// Whether something tagged "Knife" is under a `Screen` pixel.
  static bool CheckTouchInKnifeContainer(Vec2 touchPos);

  void Describe(Fields& fields) override;

  int KnifeCount() const { return knifeCount; }
  /// The count's text flashes when half of the wave's knives are left.
  void SetKnifeCount(int count);
  /// Loads the saved wave's knives, in place of those that were left.
  void SetData();
  /// Throws the drawn knife, or says that there is none left. One that points nowhere is only put back.
  void Fire();

  bool eyesItemUsed = false;  ///< Whether the aiming line runs on to the wall and shows the bounce.
  int currentDamageKnife = KnifeBullet::kPlainDamage;

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPlayerDeath() { canShot = false; }

  void Aim(Vec2 finger);
  /// Swaps the resting knife for the aimed one and its arrow, or back. Either way the line is cleared.
  void SetDrawn(bool drawn);
  void ShowOutOfKnives() const;

  Ref<KnifeBullet> knifeBulletTemplate;
  Ref<GameObject> knifeAvatarObj;   ///< The resting knife.
  Ref<GameObject> knifeFollowMove;  ///< The aimed one.
  Ref<GameObject> directionObj;
  Ref<WorldText> knifeCountText;
  Ref<Quendle::GuideLine> guideLine;
  Ref<GameObject> targetGuide;  ///< The short line is as long as this is far away.
  Ref<GameObject> dragHint;     ///< Shown from the round's start until the first knife is drawn.

  bool isTouch = false;
  bool isInitedKnife = false;
  bool hasEverDrawn = false;
  Vec2 aim{0};  ///< From the launcher to the finger.
  int knifeMax = 0;
  int knifeCount = 0;
  bool canShot = true;
};

}  // namespace rq::QuendleInvaders
