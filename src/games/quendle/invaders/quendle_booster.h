#pragma once

#include "engine/scene/component.h"

namespace rq {
class Button;
class Text;
}  // namespace rq

namespace rq::QuendleInvaders {

class KnifePick;

/// The four item buttons. Each carries the `QuendleItemButton` that takes its payment. For as long as its effect
/// is on, it shows so and ignores clicks.
class QuendleBooster final : public Component {
 public:
  void Describe(Fields& fields) override;

  void OnClick_btnSnow();
  void OnClick_btnAddKnife();
  void OnClick_btnUpgade();
  void OnClick_btnFindWay();

  /// Halves the invaders' speed for a few seconds, or until this is disabled.
  void ApplySlow();
  void ApplyAddKnife();
  /// These two last until the next wave.
  void ApplyUpgrade();
  void ApplyFindWay();

 private:
  void Start() override;
  void Update() override;
  void OnDisable() override;

  bool IsUpgraded() const;
  Timeline CountSlowDown();
  void EndSlow();

  Ref<Button> buttonSnow;
  Ref<Text> slowTimeCountText;
  Ref<Button> buttonAddKnife;
  Ref<Button> buttonUpgrade;
  Ref<Text> upgradeTimeCountText;
  Ref<Button> buttonFindWay;
  Ref<KnifePick> knifePickControler;
  /// Raised as a slow begins and as it ends.
  Event<bool> onSlow;

  int slowTime = 5;  ///< In seconds.
  bool usedSlow = false;
  TimelineHandle slowCountdown;
};

}  // namespace rq::QuendleInvaders
