/*
 * Runs a round from greeting to ending as a chain of timelines around one state. Start launches
 * DelayAwake, and each step launches the next until StartGame marks the round as started. Reported
 * points and hits go through OnPointChange, and the counter that reaches its limit calls OnWin or
 * OnLose. Both must pass Complete, which lets only the first ending through, and then use
 * RoundFrame for the words and the popup.
 */
#include "games/quendle/common/quendle_manager.h"

#include "engine/gui/slider.h"
#include "engine/gui/text.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "games/quendle/common/player_base.h"
#include "games/quendle/common/quendle_puppet_animation.h"
#include "games/quendle/common/quendle_utility.h"
#include "ui/audio/audio_asset.h"

namespace rq::Quendle {
namespace {

using Norvo::AudioSystem::AudioAssetExtension::PlayIfSet;

constexpr float kStartDelaySeconds = 1;
// Counted from the start of the typing, which takes 1.5 seconds, so the finished words stand for
// another 1.5.
constexpr float kWinSeconds = 3;
constexpr float kLossTypingSeconds = 1.5F;

}  // namespace

void QuendleManager::Describe(Fields& fields) {
  RoundFrame::Describe(fields);
  fields("quendleGameType", quendleGameType);
  fields("healthSlider", healthSlider);
  fields("bg", bg);
  fields("greenBG", greenBG);
  fields("redBG", redBG);
  fields("purpleBG", purpleBG);
  fields("playerBase", playerBase);
  fields("timeText", timeText);
  fields("rewardBonus", rewardBonus);
  fields("soundAnnounce", soundAnnounce);
}

void QuendleManager::SetAngryCount(int count) {
  RoundFrame::SetAngryCount(count);
  // With an angryMax of 5, a count of 2 leaves the slider at 3.
  if (healthSlider) healthSlider->SetValue(static_cast<float>(angryMax - count));
}

// The call that ends the round still answers true; only later ones get false. With an angryMax of
// 5, the fifth hit loses. A hit needs playerBase to be set.
bool QuendleManager::OnPointChange(bool result) {
  if (IsCompleted()) return false;
  if (result) {
    SetPointCount(PointCount() + 1);
    if (PointCount() >= pointTargets) OnWin();
    return true;
  }
  playerBase->PlayerHitTrap();
  SetAngryCount(AngryCount() + 1);
  if (AngryCount() >= angryMax) {
    OnLose();
    playerBase->DestroyPlayer();
  }
  return true;
}

void QuendleManager::OnWin() {
  if (!Complete()) return;
  AnnounceWin();
  PlayIfSet(soundAnnounce);
  StartTimeline(WinTimeline());
}

void QuendleManager::OnLose() {
  if (!Complete()) return;
  AnnounceLoss(kLossTypingSeconds);
  StartTimeline(ShowLoss());
}

Vec2 QuendleManager::MeasurePlayArea(Vec2 margin) {
  // The screen's size is its far corner in pixels, so the result is half the visible area only
  // while the camera is centred on the world's origin. A corner at (9, 5) with a margin of (1,
  // 0.5) gives (8, 4.5).
  const Vec2 range = Camera::Main()->ScreenToWorld(Screen::Size()) - margin;
  RangeMoveX = range.x;
  RangeMoveY = range.y;
  return range;
}

void QuendleManager::Awake() {
  instance = this;
  RoundFrame::Awake();
}

Timeline QuendleManager::DelayAwake() {
  if (quendlePuppetAnim) {
    quendlePuppetAnim->Object().SetActive(true);
    quendlePuppetAnim->SetSkinQuendle(QuendleSkin::Default);
    quendlePuppetAnim->SetAnimQuendle(QuendleAnimation::Idle, false);
  }
  co_await RealSeconds(kGreetingSeconds);
  SetPointCount(0);
  ResetHealth();
  quendleState = QuendleState::WaitToStart;
  StartTimeline(StartIntroduce());
}

Timeline QuendleManager::StartIntroduce() {
  if (quendlePuppetAnim) quendlePuppetAnim->SetAnimQuendle(QuendleAnimation::Talk, true);
  PlayIfSet(quendlePuppetAnim && quendlePuppetAnim->IsActiveAndEnabled() ? soundWelCome : soundAnnounce);
  co_await Introduce(introduceString);
  HidePuppet();
  StartTimeline(DelayStartGame());
}

Timeline QuendleManager::DelayStartGame() {
  co_await RealSeconds(kStartDelaySeconds);
  StartGame();
}

void QuendleManager::StartGame() {
  // OnPointChange also counts before the start, so the round may be over by now. Without this test
  // it would reopen and could end a second time.
  if (!IsCompleted()) quendleState = QuendleState::Started;
}

void QuendleManager::ResetHealth() {
  if (healthSlider) healthSlider->SetMaxValue(static_cast<float>(angryMax));
  SetAngryCount(0);
}

void QuendleManager::HidePuppet() {
  if (quendlePuppetAnim) quendlePuppetAnim->Object().SetActive(false);
}

bool QuendleManager::Complete() {
  if (IsCompleted()) return false;
  // Comes after the test, so a round vibrates once, at its first ending.
  QuendleUtility::VibrateIfWanted();
  quendleState = QuendleState::Completed;
  return true;
}

Timeline QuendleManager::WinTimeline() {
  co_await RealSeconds(kWinSeconds);
  co_await ShowWin(kBaseReward + rewardBonus);
}

}  // namespace rq::Quendle
