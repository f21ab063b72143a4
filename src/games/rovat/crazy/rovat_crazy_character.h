#pragma once

#include <vector>

#include "games/rovat/common/character_base.h"
#include "games/rovat/crazy/move_with_list_point.h"
#include "ui/audio/audio_asset.h"

namespace rq::RovatCrazy {

/// The raging Rovat. Medicine takes his health, and when none is left he is cured.
class RovatCrazyCharacter final : public Rovat::CharacterBase {
 public:
  static constexpr std::string_view ANIM_NAME_angry_idle = "Angry_Idle";
  static constexpr std::string_view ANIM_NAME_eat_medicine = "Cough";

  void Describe(Fields& fields) override;

  Ref<RovatCrazy::MoveWithListPoint> MoveWithListPoint() const { return moveWithListPoint; }
  float MoveSpeed() const { return moveWithListPoint->moveSpeed; }
  void SetMoveSpeed(float speed) { moveWithListPoint->moveSpeed = speed; }
  void StartMove() { moveWithListPoint->StartMove(); }
  void StopMove() { moveWithListPoint->StopMove(); }
  void SetListPoint(std::vector<Ref<GameObject>> listPoint) { moveWithListPoint->SetListPoint(std::move(listPoint)); }

  /// Each of these three takes the place of any earlier speech. The laugh runs on real time.
  TimelineHandle Speak(std::string content, float duration);
  TimelineHandle SpeakNotAngry(std::string content, float duration);
  TimelineHandle Laugh(float duration) { return StartSpeech(LaughTimeline(duration)); }

  /// Ignored unless `canTakeDamage` is set and he has health left.
  void TakeDamage(float damage);
  /// He coughs for a second from now.
  void PlayTakeDamageFx();
  /// He calms down, walks to the middle and thanks the player.
  void Rescued() { StartTimeline(RescuedTimeline()); }
  /// He shakes and vanishes.
  void Dead() { StartTimeline(DeadTimeline()); }

  float maxHp = 20;
  float currentHp = 20;
  bool canTakeDamage = false;
  Event<> onTakeDamage;
  Event<> onDead;

 private:
  Timeline LaughTimeline(float duration);
  Timeline TakeDamageFxTimeline();
  Timeline RescuedTimeline();
  Timeline DeadTimeline();

  Ref<GameObject> visual;
  Ref<RovatCrazy::MoveWithListPoint> moveWithListPoint;
  std::vector<Ref<Norvo::AudioSystem::AudioAsset>> listCoughSfx;
  Ref<Norvo::AudioSystem::AudioAsset> laughSfx;

  TimelineHandle crTakeDamageFx;
};

}  // namespace rq::RovatCrazy
