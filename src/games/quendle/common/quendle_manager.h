#pragma once

#include "games/quendle/common/round_frame.h"

namespace rq {
class Slider;
class Sprite;
class SpriteRenderer;
namespace QuendleTrap {
class PlayerBase;
}
}  // namespace rq

namespace rq::Quendle {

/// The round of the trap and invaders modes: a greeting, the introduction, counted hits and the two endings.
class QuendleManager : public RoundFrame {
 public:
  /// The manager of the running scene, through which the actors reach the round.
  static inline Ref<QuendleManager> instance;

  void Describe(Fields& fields) override;

  /// The slider shows the hits that are left.
  void SetAngryCount(int count) override;

  /// Counts a point, or with false a hit, and ends the round at its limit. Answers false once the round is over.
  virtual bool OnPointChange(bool result);
  /// Only the first ending of a round counts.
  virtual void OnWin();
  virtual void OnLose();
  virtual void OnContinuePlayGame() {}

  /// Makes the play area what the main camera shows less `margin` on each side, and answers its half size.
  Vec2 MeasurePlayArea(Vec2 margin);

  bool IsCompleted() const { return quendleState == QuendleState::Completed; }

  QuendleState quendleState = QuendleState::WaitToStart;
  Ref<QuendleTrap::PlayerBase> playerBase;  ///< It enters itself here when it starts.
  std::string introduceString;              ///< What the next introduction types.
  /// Half the play area's width and height, in world units.
  float RangeMoveX = 0;
  float RangeMoveY = 0;

 protected:
  void Awake() override;
  void Start() override { StartTimeline(DelayAwake()); }

  /// The steps up to the game, of which each starts the next.
  virtual Timeline DelayAwake();
  virtual Timeline StartIntroduce();
  virtual Timeline DelayStartGame();
  virtual void StartGame();

  /// Fills the slider and counts no hits.
  void ResetHealth();
  void HidePuppet();

  Ref<SpriteRenderer> bg;  ///< Shows one of the three sets.
  Ref<Sprite> greenBG;
  Ref<Sprite> redBG;
  Ref<Sprite> purpleBG;
  Ref<Text> timeText;
  int rewardBonus = 0;  ///< Coins on top of the base reward.

 private:
  bool HasEndingAds() const override { return quendleGameType != QuendleGameType::QuendleIQTest; }
  /// Answers false when the round was over already.
  bool Complete();
  Timeline WinTimeline();

  /// These two may be left out.
  Ref<Slider> healthSlider;
  Ref<Norvo::AudioSystem::AudioAsset> soundAnnounce;  ///< With each typed text after the introduction.
};

}  // namespace rq::Quendle
