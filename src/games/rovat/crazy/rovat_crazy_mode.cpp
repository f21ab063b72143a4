/*
 * Runs one level of the slingshot game as a graph of states. The lobby sets up the clock, the
 * bullets and the boss, an introduction follows, and play lasts until the boss has no health or
 * the clock no time. Each outcome has a state for its scene and then one for its ending. States
 * move on through named triggers, which are set by the enter and update handlers or at the end of
 * a timeline. Rewarded advertisements can add time or bullets, and the clock stands still while
 * one is pending.
 */
#include "games/rovat/crazy/rovat_crazy_mode.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/animation/tweens.h"
#include "engine/gui/button.h"
#include "engine/gui/image.h"
#include "engine/gui/text.h"
#include "games/rovat/common/screen_point.h"
#include "games/rovat/crazy/gun.h"
#include "games/rovat/crazy/rovat_crazy_character.h"
#include "games/rovat/crazy/rovat_crazy_level_table.h"
#include "services/ads/ads_manager.h"
#include "ui/popups/popup_overlay_all.h"
#include "ui/progress/progressor.h"
#include "ui/screen/screen_in_world.h"

namespace rq::RovatCrazy {
namespace {

using Norvo::AudioSystem::AudioAssetExtension::PlayIfSet;

constexpr int kWarningSeconds = 5;
// One way only: a flash goes to red and back, so it takes twice this.
constexpr float kTimerFlashSeconds = 0.2F;
constexpr float kBulletFlashSeconds = 0.15F;
constexpr float kBarFillSeconds = 1.5F;
constexpr float kRescueSeconds = 4;

}  // namespace

void RovatCrazyMode::Describe(Fields& fields) {
  ModeBase::Describe(fields);
  fields("rovatCharacter", rovatCharacter);
  fields("rovatCharacterMoveSpeedMin", rovatCharacterMoveSpeedMin);
  fields("rovatCharacterMoveSpeedMax", rovatCharacterMoveSpeedMax);
  fields("gun", gun);
  fields("lobbyUI", lobbyUI);
  fields("bossSpawnPoint", bossSpawnPoint);
  fields("playingUI", playingUI);
  fields("hint", hint);
  fields("progressorBossHpBar", progressorBossHpBar);
  fields("textPlayingTimer", textPlayingTimer);
  fields("imagePlayingTimer", imagePlayingTimer);
  fields("textCurrentBulletAmount", textCurrentBulletAmount);
  fields("buttonAddPlayingTimeByAds", buttonAddPlayingTimeByAds);
  fields("textValueAddPlayingTimeByAds", textValueAddPlayingTimeByAds);
  fields("buttonAddBulletByAds", buttonAddBulletByAds);
  fields("textValueAddBulletByAds", textValueAddBulletByAds);
  fields("textTimeout", textTimeout);
  fields("timeOutSfx", timeOutSfx);
  fields("boostSfx", boostSfx);
}

void RovatCrazyMode::Awake() {
  ModeBase::Awake();
  gun->onFire.Add(this, [this] { hint->SetActive(false); });
  buttonAddPlayingTimeByAds->onClick.Add(this, &RovatCrazyMode::ButtonAddPlayingTimeByAds_OnClick);
  buttonAddBulletByAds->onClick.Add(this, &RovatCrazyMode::ButtonAddBulletByAds_OnClick);
  textValueAddPlayingTimeByAds->SetText(fmt::format("+{}s", playingTimeAddByAds));
  textValueAddBulletByAds->SetText(fmt::format("+{}", bulletsAddByAds));
}

void RovatCrazyMode::Start() {
  // Comes before the graph starts, because entering the lobby shows `lobbyUI` again.
  for (const Ref<GameObject> hidden : {lobbyUI, playingUI, textTimeout}) hidden->SetActive(false);
  // Stays off through the lobby and the introduction, until play begins.
  gun->canFire = false;
  mainGraph->StartGraph();
  PlayMusic();
}

void RovatCrazyMode::BuildGraph() {
  AddState("lobby", {-226, -3}, {this, &RovatCrazyMode::Lobby_OnStateEnter});
  AddState("pre_playing", {-30, 108}, {this, [this] { StartTimeline(PrePlayingTimeline()); }});
  // The only state with work in every frame, and the only one that branches: its update picks
  // between `boss_dead` and `time_out`.
  AddState("playing", {122, 205}, {this, &RovatCrazyMode::Playing_OnStateEnter})
      .RegisterOnStateExit({this, &RovatCrazyMode::Playing_OnStateExit})
      ->RegisterOnStateUpdate({this, &RovatCrazyMode::Playing_OnStateUpdate});
  AddState("win", {454, 396}, {this, [this] { StartTimeline(WinTail(WatchCoinsFly())); }});
  AddState("lose", {-151, 393}, {this, [this] { StartTimeline(LoseTail()); }});
  AddState("pre_lose", {-6, 299}, {this, &RovatCrazyMode::PreLose_OnStateEnter});
  AddState("pre_win", {317, 298}, {this, [this] { StartTimeline(PreWinTimeline()); }});

  mainGraph->AddTransition("lobby", "play", "pre_playing");
  mainGraph->AddTransition("pre_playing", "finished", "playing");
  mainGraph->AddTransition("playing", "boss_dead", "pre_win");
  mainGraph->AddTransition("playing", "time_out", "pre_lose");
  mainGraph->AddTransition("pre_lose", "finished", "lose");
  // Neither `win` nor `lose` has a way out in this graph, so a level ends there.
  mainGraph->AddTransition("pre_win", "finished", "win");
}

Ref<GameObject> RovatCrazyMode::CoinOrigin() const { return rovatCharacter->Object(); }

void RovatCrazyMode::Lobby_OnStateEnter() {
  BeginLevel();
  lobbyUI->SetActive(true);
  const RovatCrazyLevelRow* row = RovatCrazyLevelTable::GetRowByIdWithLog(currentLevel);
  // Without a row the `play` trigger is never set, and the graph stays in the lobby.
  if (!row) return;

  // Both start equal, so the share of time spent begins at 0. The maximum must not be zero,
  // because the update divides by it.
  maxPlayingTime = remainingPlayingTime = RovatCrazyLevelRow::Time();
  UpdateTimerUI();
  gun->maxBulletAmount = gun->currentBulletAmount = row->bulletAmount;
  UpdateBulletAmountUI();
  rovatCharacter->GetTransform().SetPosition(ConvertBossSpawnPointToWorldPoint());
  rovatCharacter->maxHp = rovatCharacter->currentHp = row->bossHp;
  progressorBossHpBar->SetMaxValue(row->bossHp);
  progressorBossHpBar->SetValue(row->bossHp);
  // Set last, when everything that play relies on has its starting value.
  mainGraph->SetTrigger("play");
}

Vec3 RovatCrazyMode::ConvertBossSpawnPointToWorldPoint() const { return Rovat::WorldPointUnder(*bossSpawnPoint); }

Timeline RovatCrazyMode::PrePlayingTimeline() {
  const Vec3 centre(ScreenInWorld::Instance()->Center(), 0);
  // Takes 2 seconds from any spawn point, so his speed here depends on the distance.
  co_await Tweens::Move(rovatCharacter->Object(), centre, 2).SetEase(Ease::Linear);
  rovatCharacter->Speak("Food, food...Give me food", 2);
  // Half a second longer than the speech, which leaves a short pause after it.
  co_await Seconds(2.5);

  playingUI->SetActive(true);
  rovatCharacter->Speak("啊啊啊啊", 1);
  const auto fillTo = [bar = progressorBossHpBar](float share) { bar->SetAnimateProgress(share); };
  // Empties the bar before the tween fills it. This is only for show: the boss has had his full
  // health since the lobby.
  fillTo(0);
  Tweens::Value(progressorBossHpBar, 0, 1, kBarFillSeconds, fillTo).SetEase(Ease::Linear);
  // As long as the tween, so the bar is full when play begins.
  co_await Seconds(kBarFillSeconds);

  rovatCharacter->StopAndCloseSpeak();
  mainGraph->SetTriggerFinished();
}

void RovatCrazyMode::Playing_OnStateEnter() {
  playingUI->SetActive(true);
  gun->canFire = true;
  rovatCharacter->StartMove();
  // Until now a bullet that touched him would have passed through.
  rovatCharacter->canTakeDamage = true;
}

void RovatCrazyMode::Playing_OnStateUpdate() {
  // Only the clock waits for an advertisement. The boss goes on walking, and a hit still counts.
  if (!isPausePlayingTime) {
    // Stopping at zero keeps the timer from going negative and the share spent from passing 1.
    remainingPlayingTime = std::max(0.0F, remainingPlayingTime - Time::Delta());
    UpdateTimerUI();
  }
  progressorBossHpBar->SetValue(rovatCharacter->currentHp);
  // With 7.5 of 30 seconds left this is 0.75, so he walks at three quarters of the way from his
  // slowest speed to his fastest.
  const float spent = (maxPlayingTime - remainingPlayingTime) / maxPlayingTime;
  rovatCharacter->SetMoveSpeed(Lerp(rovatCharacterMoveSpeedMin, rovatCharacterMoveSpeedMax, spent));
  UpdateBulletAmountUI();

  // Health is tested first, so a cure in the very frame in which the clock runs out is a win.
  if (rovatCharacter->currentHp <= 0) {
    mainGraph->SetTrigger("boss_dead");
  } else if (remainingPlayingTime <= 0) {
    mainGraph->SetTrigger("time_out");
  }
}

void RovatCrazyMode::Playing_OnStateExit() {
  // A bullet still in the air can no longer change the outcome.
  rovatCharacter->canTakeDamage = false;
  hint->SetActive(false);
}

void RovatCrazyMode::PreLose_OnStateEnter() {
  rovatCharacter->StopAndCloseSpeak();
  StartTimeline(PreLoseTimeline(textTimeout));
}

Timeline RovatCrazyMode::PreWinTimeline() {
  const auto blocked = rq::UI::PopupOverlayAll::Hold();
  PlayIfSet(winSfx);
  // The boss's own cure has been running since the last hit. This wait gives him time to calm down
  // and walk before the win state takes over.
  co_await RealSeconds(kRescueSeconds);
  mainGraph->SetTriggerFinished();
}

void RovatCrazyMode::Flash(bool& canDoColor, Ref<Graphic> graphic, float seconds) {
  // Claims the flag for the whole flash, so calls made during it are dropped instead of piling up
  // tweens on one graphic.
  if (!std::exchange(canDoColor, false)) return;
  Sequence(this)
      .Append(Tweens::Tint(graphic, Color::Red(), seconds))
      .Append(Tweens::Tint(graphic, Color::White(), seconds))
      .OnComplete([&canDoColor] { canDoColor = true; });
}

void RovatCrazyMode::UpdateTimerUI() {
  // Rounded up, so 0.2 seconds left still shows 00:01, and 00:00 appears only when the time is
  // really gone.
  const auto seconds = static_cast<int>(std::ceil(remainingPlayingTime));
  textPlayingTimer->SetText(fmt::format("00:{:02}", seconds));
  // Each of these values holds for a second of frames, so the flash repeats during it, one after
  // another.
  if (seconds == 20 || seconds == 10 || seconds == 5) Flash(canDoColorTimer, imagePlayingTimer, kTimerFlashSeconds);
  // The flag makes the sound play once, although this branch is reached in many frames.
  if (seconds == kWarningSeconds && !std::exchange(timeOutStarted, true)) PlayIfSet(timeOutSfx);
}

void RovatCrazyMode::UpdateBulletAmountUI() {
  const int count = gun->currentBulletAmount;
  textCurrentBulletAmount->SetText(fmt::to_string(count));
  // The count stays the same between shots, so the flashing goes on until the next shot or an
  // added bullet changes it.
  if (count == 10 || count == 5) Flash(canDoColorBulletAmount, textCurrentBulletAmount, kBulletFlashSeconds);
}

void RovatCrazyMode::ButtonAddPlayingTimeByAds_OnClick() {
  StartTimeline(BoostTimeline("add_playing_time", {this, &RovatCrazyMode::AddPlayingTime}));
}

void RovatCrazyMode::ButtonAddBulletByAds_OnClick() {
  StartTimeline(BoostTimeline("add_bullet", {this, &RovatCrazyMode::AddBullets}));
}

// Both parameters are taken by value, because the timeline still needs them after its caller has
// returned.
Timeline RovatCrazyMode::BoostTimeline(std::string reason, Action grant) {
  // A second request would be refused, and its end would start the clock under the first.
  if (std::exchange(isPausePlayingTime, true)) co_return;
  const auto ad = AdsManager::Rewarded().Show(profile.modeName, reason);
  co_await ad;
  // Cleared before the result is looked at, so the clock resumes even when nothing was earned.
  isPausePlayingTime = false;
  if (ad.Result() != ShowRewardedResult::Finished) co_return;
  grant();
  PlayIfSet(boostSfx);
}

void RovatCrazyMode::AddPlayingTime() {
  // The maximum grows too, so the share spent falls and the boss slows down. With 10 of 30 seconds
  // left and 15 added, it drops from 20/30 to 20/45.
  maxPlayingTime += playingTimeAddByAds;
  remainingPlayingTime += playingTimeAddByAds;
  // Lets the warning sound again when the longer clock comes down to its last seconds.
  timeOutStarted = false;
}

void RovatCrazyMode::AddBullets() {
  gun->maxBulletAmount += bulletsAddByAds;
  // Enough to refill an empty pad, because the gun loads a bullet by itself once the count is
  // above zero.
  gun->currentBulletAmount += bulletsAddByAds;
}

}  // namespace rq::RovatCrazy
