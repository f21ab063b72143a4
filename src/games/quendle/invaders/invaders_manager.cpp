/*
 * Runs the round as a loop between StartGame and the timelines. AnnounceWave sets textedWave and
 * starts the typed text; StartGame is then called again and, seeing the flag, starts SpawnEnemy,
 * which clears the flag, moves the save on and calls StartGame for the next wave. The backdrop,
 * the wave texts and the spawn list all derive from the saved wave. allEnemyLive decides when a
 * wave is over, while enemyDieCount only feeds the counter text.
 */
#include "games/quendle/invaders/invaders_manager.h"

#include <fmt/format.h>

#include "base/random.h"
#include "core/events/event_dispatcher.h"
#include "core/events/event_key.h"
#include "economy/player/tracking_di.h"
#include "engine/gui/text.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "games/quendle/common/hit_effects.h"
#include "games/quendle/invaders/enemy_base.h"
#include "games/quendle/invaders/invaders_di.h"
#include "games/quendle/invaders/invaders_resource.h"
#include "games/quendle/invaders/knife_pick.h"
#include "games/quendle/invaders/movers.h"
#include "games/quendle/invaders/wave_table.h"
#include "services/analytics/analytics_log_event_library.h"

namespace rq::QuendleInvaders::UI {
namespace {

using Quendle::QuendleState;

// Both limits are compared with the saved wave, which counts from 0, so the player's wave 6 is the
// first red one and wave 10 the first purple one.
constexpr int kFirstRedWave = 5;
constexpr int kFirstPurpleWave = 9;
constexpr int kWavesPerBossLevel = 5;
constexpr int kMostAlive = 5;
constexpr float kBossDelaySeconds = 3;
constexpr float kPauseStretch = 1.5F;
constexpr float kSideOverhang = 0.5F;

/// As the player counts: from 1.
int WaveNumber() { return QuendleInvadersDI::GetCurrentwave() + 1; }

}  // namespace

int QuendleInvadersManager::WavesAt(int difficulty) {
  if (difficulty == 0) return 7;
  return difficulty >= 1 && difficulty <= 3 ? 10 : 15;
}

void QuendleInvadersManager::Describe(Fields& fields) {
  QuendleManager::Describe(fields);
  fields("quendleEnemyTemplate", quendleEnemyTemplate);
  fields("quendleBossTemplate", quendleBossTemplate);
  fields("yourBrain", yourBrain);
  fields("waveText", waveText);
  fields("enemyText", enemyText);
  fields("knifePick", knifePick);
}

// A round that is already completed is not counted again. maxWaveNow was fixed in Start, so the
// logged number belongs to the round just played, whatever UpDifficultData changes for the next.
void QuendleInvadersManager::OnWin() {
  if (IsCompleted() || AngryCount() == angryMax) return;
  DataSystem::TrackingDI::IncreaseMiniGameNumberWin(MiniGameId::quendle_invader);
  AnalyticsLogEventLibrary::WinQuendle_Invader(maxWaveNow);
  QuendleManager::OnWin();
  QuendleInvadersDI::UpDifficultData(false);
  QuendleInvadersDI::SetContinueGame(false);
}

void QuendleInvadersManager::OnLose() {
  if (IsCompleted()) return;
  DataSystem::TrackingDI::IncreaseMiniGameNumberLose(MiniGameId::quendle_invader);
  AnalyticsLogEventLibrary::LoseQuendle_Invader(maxWaveNow);
  QuendleManager::OnLose();
}

void QuendleInvadersManager::SetColorBg() {
  const int wave = QuendleInvadersDI::GetCurrentwave();
  bg->sprite = wave < kFirstRedWave ? greenBG : wave < kFirstPurpleWave ? redBG : purpleBG;
}

int QuendleInvadersManager::EnemyLiveCount() {
  // A Ref to a destroyed object tests false, so the list cleans itself on each call and no death
  // has to be reported for the count to fall.
  std::erase_if(allEnemyLive, [](Ref<GameObject> enemy) { return !enemy; });
  return static_cast<int>(allEnemyLive.size());
}

void QuendleInvadersManager::ClearEnemy() {
  // The list is emptied before the first Destroy, so anything that runs during it finds no enemies
  // in allEnemyLive.
  for (const Ref<GameObject> enemy : std::exchange(allEnemyLive, {})) Destroy(enemy);
}

void QuendleInvadersManager::Start() {
  maxWaveNow = WavesAt(QuendleInvadersDI::GetCurrentDifficult());
  AnalyticsLogEventLibrary::PlayQuendle_Invader(maxWaveNow);
  // The save still holds a slow if the game was killed during one.
  QuendleInvadersDI::BaseSpeedAfterUseItemSlow(false);

  // A continued round keeps the saved wave and speed and skips the introduction. A new one has to
  // put back both, as each has its own reset.
  if (QuendleInvadersDI::CheckContinueGame()) {
    HidePuppet();
    ResetHealth();
    SetColorBg();
    StartGame();
    return;
  }
  QuendleInvadersDI::CurrentSpeedUp(true);
  QuendleInvadersDI::UpwaveData(true);
  SetColorBg();
  introduceString = QuendleInvadersResource::Instance()->introduceText;
  waveText->SetText("");
  enemyText->SetText("");
  StartTimeline(DelayAwake());
}

void QuendleInvadersManager::OnEnable() {
  EventDispatcher::AddListener(EventKey::OnEnemyDeath, {this, &QuendleInvadersManager::OnEnemyDeath});
}

void QuendleInvadersManager::OnDisable() {
  EventDispatcher::RemoveListener(EventKey::OnEnemyDeath, {this, &QuendleInvadersManager::OnEnemyDeath});
}

void QuendleInvadersManager::StartGame() {
  const bool resumes = QuendleInvadersDI::CheckContinueGame();
  if (resumes) QuendleInvadersDI::SetContinueGame(false);
  const bool isFirstWave = !std::exchange(introduceCheck, true);

  // Announced without OnWaveChange, because that event makes KnifePick::SetData replace the knife
  // count.
  if (isFirstWave && !resumes) {
    AnnounceWave();  // What the player bought during the introduction stays.
  } else if (IsCompleted()) {
    // Completion is tested before textedWave, so a text that finishes after the round has ended
    // spawns nothing.
    ClearEnemy();
  } else if (textedWave) {
    StartTimeline(SpawnEnemy());
  } else {
    knifePick->eyesItemUsed = false;
    knifePick->currentDamageKnife = KnifeBullet::kPlainDamage;
    // A continued round has not been through UpwaveData, so this dispatch loads its knives.
    // Between waves it loads the same count a second time.
    EventDispatcher::Dispatch(EventKey::OnWaveChange);
    AnnounceWave();
  }
}

void QuendleInvadersManager::AnnounceWave() {
  // Saved wave 2 of 7 is typed as 波3 and stands in waveText as 波3/7.
  introduceString = fmt::format("波{}", WaveNumber());
  waveText->SetText(fmt::format("{}/{}", introduceString, maxWaveNow));
  enemyText->SetText("");
  enemyDieCount = 0;
  textedWave = true;
  QuendleManager::StartGame();
  StartTimeline(StartIntroduce());
}

Timeline QuendleInvadersManager::SpawnEnemy() {
  // The draw is random, so it is made once per wave and kept: its size is the total that
  // ShowEnemyCount prints.
  enemyListID = QuendleInvadersResource::Instance()->ListIDEnemyCurrentWave();
  ShowEnemyCount();
  // A plain auto copies the row, so the timeline holds no reference into the table across its
  // waits.
  const auto row = QuendleInvadersDI::CurrentRowData();

  for (const int id : enemyListID) {
    if (id == QuendleInvadersResource::kBossId) co_await RealSeconds(kBossDelaySeconds);
    if (IsCompleted()) co_return;
    Spawn(id);
    co_await RealSeconds(Random::Range(row.timeMin, row.timeMax) * kPauseStretch);
    // At most 4 are alive when the next one spawns, which caps the field at 5.
    co_await Until([this] { return EnemyLiveCount() < kMostAlive; });
  }
  co_await Until([this] { return EnemyLiveCount() == 0; });
  if (IsCompleted()) co_return;

  if (WaveNumber() == maxWaveNow) {
    OnWin();
    co_return;
  }
  // Cleared before StartGame, which would otherwise spawn the next wave without announcing it. The
  // save moves on before SetColorBg, which picks the sprite by the saved wave.
  textedWave = false;
  QuendleInvadersDI::UpwaveData(false);
  SetColorBg();
  StartGame();
}

void QuendleInvadersManager::Spawn(int id) {
  const bool isBoss = id == QuendleInvadersResource::kBossId;
  const auto enemy = Instantiate(isBoss ? quendleBossTemplate : quendleEnemyTemplate, Vec3(PickEntrance(isBoss), 0));
  allEnemyLive.emplace_back(enemy->Object());
  enemy->moveToWard->targetObj = yourBrain;
  // Boss levels count from 0: wave 5 gives 5 / 5 - 1 = 0 and wave 10 gives 1. A boss before wave 5
  // would get -1. For a plain invader the id is the level itself.
  enemy->SetCurrentLevel(isBoss ? WaveNumber() / kWavesPerBossLevel - 1 : id);
}

Vec2 QuendleInvadersManager::PickEntrance(bool topOnly) const {
  enum Edge { Top, Left, Right, Count };
  const int edge = topOnly ? Top : Random::Range(0, int{Count});
  if (edge == Top) return {Random::Range(-RangeMoveX, RangeMoveX), RangeMoveY};
  // Side entrances start at the middle height and reach half a unit above the top edge.
  return {edge == Left ? -RangeMoveX : RangeMoveX, Random::Range(0.0F, RangeMoveY + kSideOverhang)};
}

void QuendleInvadersManager::OnEnemyDeath() {
  ++enemyDieCount;
  ShowEnemyCount();
  Quendle::FlashRed(enemyText);
}

void QuendleInvadersManager::ShowEnemyCount() const {
  enemyText->SetText(fmt::format("Enemy {}/{}", enemyDieCount, enemyListID.size()));
}

}  // namespace rq::QuendleInvaders::UI
