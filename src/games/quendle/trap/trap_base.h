#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "games/quendle/common/quendle_enums.h"

namespace rq::Norvo::AudioSystem {
class AudioAsset;
}

namespace rq::QuendleTrap {

/// How a trap is put on its edge: in line with the player, or anywhere, pointing straight in or a little askew.
BOOST_DEFINE_ENUM_CLASS(TrapMoveType, None, TargetPlayer, RandomPostion, RandomPosAndRos)

/// A hazard that first shows its warning and then its body, which hurts through colliders tagged "Trap".
class TrapBase : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Removes it without effects. Only the first call counts.
  virtual void OnComplete();
  /// Removes it in any state, and leaves its destroy effects.
  void DestroyYourSelf();

  TrapMoveType trapMoveType = TrapMoveType::None;
  Quendle::QuendleState quendleState = Quendle::QuendleState::WaitToStart;

 protected:
  virtual void TrapWarningStart();
  virtual Timeline Warning();
  virtual void TrapStart();
  virtual void DestroyTrap();

 private:
  void Awake() override;
  void OnEnable() override { TrapWarningStart(); }

  float warningTime = 1;  ///< In real seconds.
  Ref<GameObject> warningObject;
  Ref<GameObject> trapBodyObject;
  std::vector<Ref<GameObject>> trapPositon;  ///< Each gets a copy of `destroyEF`.
  /// These three may be left out.
  Ref<GameObject> destroyEF;
  Ref<Norvo::AudioSystem::AudioAsset> soundWarning;
  Ref<Norvo::AudioSystem::AudioAsset> soundActive;
};

/// A thrown knife, which needs nothing beyond the plain life cycle.
class TrapKnife final : public TrapBase {};

/// A trap that stays where it is and ends by time.
class TrapLaser final : public TrapBase {
 public:
  void Describe(Fields& fields) override;

 private:
  void TrapStart() override;
  Timeline Expire();

  float timeLive = 1;  ///< Real seconds from the end of the warning.
};

}  // namespace rq::QuendleTrap
