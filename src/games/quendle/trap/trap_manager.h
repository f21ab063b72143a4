#pragma once

#include <vector>

#include "games/quendle/common/quendle_manager.h"

namespace rq {
class Image;
namespace QuendleTrap {
class PlayerMove;
class TrapBase;
}  // namespace QuendleTrap
}  // namespace rq

namespace rq::QuendleTrap::UI {

/// The round of the trap game: waves of traps come until the clock has run out or the player has no part left.
class QuendleTrapManager final : public Quendle::QuendleManager {
 public:
  /// A round's seconds after that many wins; from the fourth win on they stay the same.
  static int RoundSeconds(int difficulty);
  static constexpr int kLastNewDifficulty = 3;

  void Describe(Fields& fields) override;

  void OnWin() override;
  void OnLose() override;

  /// The seconds left. They also choose the set and the traps' speed, and 0 wins.
  int CurrentTime() const { return currentTime; }
  void SetCurrentTime(int seconds);

  /// Buys a bomb, in any state of the round.
  void OnClickHelpButton();
  /// Sets one off.
  void ApplyDestroyTrap();

 private:
  void Start() override;
  Timeline DelayStartGame() override;
  void StartGame() override;

  void BeginFreshRound();
  void ResumeRound();
  void SetColorBg();
  Timeline Countdown();
  Timeline SpawnWave();
  void Spawn(Ref<TrapBase> trapTemplate);
  void DestroyLiveTraps();

  Ref<Button> helpButton;  ///< Carries the bomb's `QuendleItemButton`.
  Ref<PlayerMove> playerMove;
  Ref<Image> overlayRed;
  Ref<Norvo::AudioSystem::AudioAsset> soundBomb;

  int maxTime = 0;
  int currentTime = 0;
  std::vector<Ref<TrapBase>> allTrapLive;  ///< Some may be gone.
};

}  // namespace rq::QuendleTrap::UI
