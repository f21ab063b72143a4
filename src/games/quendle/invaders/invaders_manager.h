#pragma once

#include <vector>

#include "games/quendle/common/quendle_manager.h"

namespace rq::QuendleInvaders {
class EnemyBase;
class KnifePick;
}  // namespace rq::QuendleInvaders

namespace rq::QuendleInvaders::UI {

/// The wave shooter's round: each wave is announced, spawned and waited out, and clearing the last one wins.
class QuendleInvadersManager final : public Quendle::QuendleManager {
 public:
  /// How many waves a round has after that many wins.
  static int WavesAt(int difficulty);

  void Describe(Fields& fields) override;

  void OnWin() override;
  void OnLose() override;

  /// Shows the set that belongs to the saved wave.
  void SetColorBg();
  int EnemyLiveCount();
  void ClearEnemy();

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  /// Called after each typed text: announces the saved wave if that is still to do, and else spawns it.
  void StartGame() override;

  void AnnounceWave();
  /// Plays the saved wave, and then goes on to the next or wins.
  Timeline SpawnEnemy();
  void Spawn(int id);
  /// A random point on the top edge or, unless `topOnly`, on the upper half of a side.
  Vec2 PickEntrance(bool topOnly) const;
  void OnEnemyDeath();
  void ShowEnemyCount() const;

  Ref<EnemyBase> quendleEnemyTemplate;
  Ref<EnemyBase> quendleBossTemplate;
  Ref<GameObject> yourBrain;
  Ref<Text> waveText;
  Ref<Text> enemyText;
  Ref<KnifePick> knifePick;

  std::vector<Ref<GameObject>> allEnemyLive;
  bool introduceCheck = false;  ///< Whether any wave has been announced in this scene.
  bool textedWave = false;      ///< Whether the saved wave has.
  int enemyDieCount = 0;
  std::vector<int> enemyListID;
  int maxWaveNow = 0;
};

}  // namespace rq::QuendleInvaders::UI
