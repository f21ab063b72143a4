/*
 * Start takes the round's length and bonus from the saved difficulty, then resumes an interrupted
 * round or begins a fresh one. StartGame sets two timelines going side by side: Countdown takes
 * the clock down second by second and starts the next wave when the current one ends, while
 * SpawnWave spreads a wave's traps over its time. The clock changes through SetCurrentTime, which
 * also updates the background and the trap speed and wins the round at 0. Both timelines stop once
 * IsCompleted holds.
 */
#include "games/quendle/trap/trap_manager.h"

#include <optional>

#include "economy/player/tracking_di.h"
#include "engine/gui/button.h"
#include "engine/gui/image.h"
#include "engine/gui/text.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "games/quendle/common/hit_effects.h"
#include "games/quendle/common/quendle_item_button.h"
#include "games/quendle/common/quendle_utility.h"
#include "games/quendle/trap/player_move.h"
#include "games/quendle/trap/trap_di.h"
#include "games/quendle/trap/trap_placement.h"
#include "games/quendle/trap/trap_resource.h"
#include "games/quendle/trap/trap_table.h"
#include "services/analytics/analytics_log_event_library.h"
#include "ui/audio/audio_asset.h"

namespace rq::QuendleTrap::UI {
namespace {

constexpr int kPointTargets = 10;
/// The fewest seconds left at which these sets show.
constexpr int kGreenSeconds = 22;
constexpr int kRedSeconds = 14;
constexpr float kFlashAlpha = 0.65F;
constexpr float kFlashSeconds = 0.1F;

struct RoundTerms {
  int seconds;
  std::optional<int> bonus;  ///< Without one, the scene's own holds.
};

// Any difficulty but 0, 1 and 2 gets the last terms. The first round's 20 seconds begin below
// kGreenSeconds, so it never shows the green background.
RoundTerms TermsAt(int difficulty) {
  if (difficulty == 0) return {20, std::nullopt};
  if (difficulty == 1) return {23, 15};
  if (difficulty == 2) return {26, 30};
  return {30, 45};
}

const GameDataTable::QuendleTrapRow& CurrentRow() { return QuendleTrapResource::Instance()->CurrentRow(); }

}  // namespace

int QuendleTrapManager::RoundSeconds(int difficulty) { return TermsAt(difficulty).seconds; }

void QuendleTrapManager::Describe(Fields& fields) {
  QuendleManager::Describe(fields);
  fields("helpButton", helpButton);
  fields("playerMove", playerMove);
  fields("overlayRed", overlayRed);
  fields("soundBomb", soundBomb);
}

void QuendleTrapManager::OnWin() {
  // A second pass would count and report the win again and update the difficulty data twice.
  if (IsCompleted()) return;
  DataSystem::TrackingDI::IncreaseMiniGameNumberWin(MiniGameId::quendle_trap);
  AnalyticsLogEventLibrary::WinQuendle_Trap(maxTime);
  QuendleManager::OnWin();
  DestroyLiveTraps();
  QuendleTrapDI::UpDifficultData();
  QuendleTrapDI::SetContinueGame(false);
}

void QuendleTrapManager::OnLose() {
  DataSystem::TrackingDI::IncreaseMiniGameNumberLose(MiniGameId::quendle_trap);
  AnalyticsLogEventLibrary::LoseQuendle_Trap(maxTime);
  QuendleManager::OnLose();
}

// The new time is stored first because SetColorBg reads it. Only exactly 0 wins, and Countdown's
// steps of one reach that from any positive start.
void QuendleTrapManager::SetCurrentTime(int seconds) {
  currentTime = seconds;
  timeText->SetText(QuendleUtility::ClockText(seconds));
  SetColorBg();
  if (seconds == 0) OnWin();
}

void QuendleTrapManager::OnClickHelpButton() {
  Quendle::UI::QuendleItemButton::Of(*helpButton).Purchase({this, &QuendleTrapManager::ApplyDestroyTrap});
}

void QuendleTrapManager::ApplyDestroyTrap() {
  Norvo::AudioSystem::AudioAssetExtension::PlayIfSet(soundBomb);
  Quendle::FlashOverlay(overlayRed, kFlashAlpha, kFlashSeconds);
  // Clears only the traps spawned so far: a SpawnWave still under way goes on to bring the rest of
  // its wave.
  DestroyLiveTraps();
}

void QuendleTrapManager::Start() {
  const RoundTerms terms = TermsAt(QuendleTrapDI::GetCurrentDifficult());
  maxTime = terms.seconds;
  rewardBonus = terms.bonus.value_or(rewardBonus);
  AnalyticsLogEventLibrary::PlayQuendle_Trap(maxTime);
  helpButton->onClick.Add(this, &QuendleTrapManager::OnClickHelpButton);

  if (QuendleTrapDI::CheckContinueGame()) {
    ResumeRound();
  } else {
    BeginFreshRound();
  }
}

Timeline QuendleTrapManager::DelayStartGame() {
  quendleState = Quendle::QuendleState::Started;
  introduceText->Object().SetActive(true);
  introduceText->SetText("Hold and drag to dodge");
  playerMove->Object().SetActive(true);
  co_await Until([this] { return playerMove->CheckStartGame(); });
  introduceText->Object().SetActive(false);
  StartGame();
}

void QuendleTrapManager::StartGame() {
  QuendleManager::StartGame();
  StartTimeline(SpawnWave());
  StartTimeline(Countdown());
}

void QuendleTrapManager::BeginFreshRound() {
  SetCurrentTime(maxTime);
  pointTargets = kPointTargets;
  introduceString = QuendleTrapResource::Instance()->introduceText;
  QuendleTrapDI::TrapSpeedUp(true);
  QuendleTrapDI::UpWaveData(true);
  StartTimeline(DelayAwake());
}

void QuendleTrapManager::ResumeRound() {
  // The interrupted wave is played again from its beginning: with 26 seconds in all and a timeFrom
  // of 12, the clock restarts at 14.
  SetCurrentTime(maxTime - static_cast<int>(CurrentRow().timeFrom));
  ResetHealth();
  StartTimeline(DelayStartGame());
  HidePuppet();
  QuendleTrapDI::SpendContinueGame();
}

void QuendleTrapManager::SetColorBg() {
  bg->sprite = currentTime >= kGreenSeconds ? greenBG : currentTime >= kRedSeconds ? redBG : purpleBG;
  QuendleTrapDI::SetTrapSpeed(currentTime);
}

Timeline QuendleTrapManager::Countdown() {
  while (!IsCompleted()) {
    co_await RealSeconds(1);
    // One more tick after a loss could pass the wave's end, and a revive would then skip the wave.
    if (IsCompleted()) co_return;
    SetCurrentTime(currentTime - 1);
    // Both sides are whole numbers, so testing floats for equality is exact. In a 30-second round,
    // a wave with a timeTo of 10 ends as the clock reaches 20. At 0 the round has just been won,
    // and no wave may follow.
    if (currentTime != 0 && static_cast<float>(maxTime - currentTime) == CurrentRow().timeTo) {
      QuendleTrapDI::UpWaveData();
      StartTimeline(SpawnWave());
    }
  }
}

Timeline QuendleTrapManager::SpawnWave() {
  // List and span are read before the first wait, because Countdown may move the saved wave on
  // while this one is still spawning.
  const auto traps = QuendleTrapResource::Instance()->TrapListCurrentDifficult();
  // From 0 to 9 gives a span of 10, so five traps come 2 seconds apart, at 0, 2, 4, 6 and 8. An
  // empty list never reaches the division.
  const float span = CurrentRow().timeTo - CurrentRow().timeFrom + 1;
  for (const Ref<TrapBase> trap : traps) {
    if (IsCompleted()) co_return;
    Spawn(trap);
    co_await RealSeconds(span / static_cast<float>(traps.size()));
  }
}

void QuendleTrapManager::Spawn(Ref<TrapBase> trapTemplate) {
  const Vec2 player = playerMove->GetTransform().Position();
  const auto placement = TrapPlacement::Pick(trapTemplate->trapMoveType, {RangeMoveX, RangeMoveY}, player);
  allTrapLive.push_back(Instantiate(trapTemplate, Vec3(placement.position, 0), RotationZ(placement.angle)));
}

void QuendleTrapManager::DestroyLiveTraps() {
  // The member list is emptied before the first trap is destroyed, so nothing that happens during
  // the loop can change what it walks over.
  for (const Ref<TrapBase> trap : std::exchange(allTrapLive, {})) {
    if (trap) trap->DestroyYourSelf();
  }
}

}  // namespace rq::QuendleTrap::UI
