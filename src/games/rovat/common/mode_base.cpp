/*
 * Carries a level from its start to its result and out of the scene. Awake builds the state graph
 * and binds the buttons; the graph's states then run the timelines here. WinTail and LoseTail
 * record the result before they wait for anything, then show an interstitial and open their
 * window. A win can also be recorded early through SettleEarnings, and a shared flag keeps the two
 * paths from counting it twice. The buttons all go out through Leave.
 */
#include "games/rovat/common/mode_base.h"

#include <utility>

#include "economy/display/money_displayer.h"
#include "economy/money/money_di.h"
#include "economy/player/tracking_di.h"
#include "engine/animation/tweens.h"
#include "engine/gui/button.h"
#include "engine/gui/canvas.h"
#include "engine/gui/text.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "games/hub_return.h"
#include "games/rovat/common/popup_lose_mode.h"
#include "games/rovat/common/popup_win_mode.h"
#include "services/ads/ads_manager.h"
#include "toolkit/fsm/fsm_center.h"
#include "ui/effects/jump_scare.h"
#include "ui/extensions/layer_mask_extension.h"
#include "ui/popups/popup_overlay_all.h"
#include "ui/transitions/scene_transitioner.h"

namespace rq::Rovat {
namespace {

constexpr float kMusicFadeInSeconds = 2;
constexpr float kMusicFadeOutSeconds = 1.5F;
constexpr float kCoinFlightSeconds = 1.25F;
constexpr float kBannerSeconds = 0.5F;

}  // namespace

Ref<Camera> ModeBase::CurrentCamera() { return Camera::Main(); }

void ModeBase::Describe(Fields& fields) {
  fields("buttonBack", buttonBack);
  fields("textLevel", textLevel);
  fields("coinDisplayer", coinDisplayer);
  fields("popupLose", popupLose);
  fields("popupWin", popupWin);
  fields("jumpScare", jumpScare);
  fields("bgMusic", bgMusic);
  fields("winSfx", winSfx);
}

void ModeBase::Awake() {
  InitMainGraph();
  buttonBack->onClick.Add(this, &ModeBase::ButtonBack_OnClick);
  popupLose->replay.Add(this, &ModeBase::PopupLose_ClickReplay);
  popupLose->home.Add(this, &ModeBase::PopupLose_ClickHome);
  popupWin->next.Add(this, &ModeBase::PopupWin_ClickNext);
  popupWin->home.Add(this, &ModeBase::PopupWin_ClickHome);
}

void ModeBase::InitMainGraph() {
  mainGraph->ClearGraph();
  Norvo::FsmSystem::FsmCenter::RegisterFsmGraph(this, mainGraph, true, true, true, true);
  BuildGraph();
  // Comes after BuildGraph, which is what adds the "lobby" state.
  mainGraph->SetEntryState("lobby");
}

Norvo::FsmSystem::ActionState& ModeBase::AddState(std::string name, Vec2 position, Action onEnter) {
  const auto state = mainGraph->AddNormalState<Norvo::FsmSystem::ActionState>(std::move(name), position);
  return *state->RegisterOnStateEnter(std::move(onEnter));
}

void ModeBase::PlayMusic() {
  ascBgMusic = Norvo::AudioSystem::AudioAssetExtension::LoopIfSet(bgMusic);
  if (!ascBgMusic) return;
  // The fade runs up to 1, so the music has to start from silence.
  ascBgMusic->AudioSource()->SetVolume(0);
  Tweens::Volume(ascBgMusic->AudioSource(), 1, kMusicFadeInSeconds);
}

void ModeBase::BeginLevel() {
  // The number is copied, so the result is reported for the level that was begun, even if the
  // selection moves on.
  currentLevel = profile.levelSelected;
  profile.reportStart(currentLevel);
  textLevel->SetText(fmt::format("Level: {}", currentLevel));
}

void ModeBase::OnPause(bool paused) {
  if (paused) SettleEarnings();
}

void ModeBase::SettleEarnings() {
  if (CurrentStateName() == "pre_win") RecordWin();
}

void ModeBase::RecordWin() {
  // Tests and sets the flag in one step. If the game is paused in "pre_win", the win is recorded
  // then, and WinTail's later call returns here without paying again. Nothing in this class clears
  // the flag; the next level gets a fresh one when the scene is loaded anew.
  if (std::exchange(isWinRecorded, true)) return;
  Log::Info("Win");
  profile.SetLevelCompleted(profile.levelSelected);
  if (const Ref<GameObject> origin = CoinOrigin()) {
    // The coins are added before their flight is shown, so the balance does not depend on the
    // effect reaching its end.
    DataSystem::Money::MoneyDI::Coin().Plus(coinReward_Win);
    coinDisplayer->ShowPlusEffect(CurrentCamera(), origin->transform.Position(), coinReward_Win);
  }
  DataSystem::TrackingDI::IncreaseMiniGameNumberWin(profile.miniGameId);
  profile.reportWin(currentLevel);
}

Timeline ModeBase::WatchCoinsFly() { co_await RealSeconds(kCoinFlightSeconds); }

Timeline ModeBase::WinTail(Timeline celebration) {
  auto blocked = UI::PopupOverlayAll::Hold();
  RecordWin();
  co_await std::move(celebration);
  // Input has to be free again before the window opens, since the player must be able to press its
  // buttons.
  blocked.Release();
  co_await AfterInterstitial("win", {this, [this] { popupWin->Window()->Open(); }});
}

Timeline ModeBase::PreLoseTimeline(Ref<GameObject> banner) {
  auto blocked = UI::PopupOverlayAll::Hold();
  // Read before the scale is set to 0, because it is the size that the banner grows back to.
  const Vec3 fullSize = banner->transform.LocalScale();
  banner->SetActive(true);
  banner->transform.SetLocalScale(Vec3(0));
  Tweens::Scale(banner, fullSize, kBannerSeconds).SetEase(Ease::OutBack);
  co_await ScareTimeline();
  blocked.Release();
  mainGraph->SetTriggerFinished();
}

Timeline ModeBase::ScareTimeline() {
  if (ascBgMusic) Tweens::Volume(ascBgMusic->AudioSource(), 0, kMusicFadeOutSeconds);
  co_await jumpScare->PlayJumpScare();
}

Timeline ModeBase::LoseTail(Timeline scare) {
  auto blocked = scare ? UI::PopupOverlayAll::Hold() : UI::PopupOverlayAll::Holder();
  Log::Info("Lose");
  DataSystem::TrackingDI::IncreaseMiniGameNumberLose(profile.miniGameId);
  profile.reportLose(currentLevel);
  co_await std::move(scare);
  blocked.Release();
  GiveMainCameraToLoseCanvas();
  co_await AfterInterstitial("lose", {this, [this] { popupLose->Window()->Open(); }});
}

void ModeBase::GiveMainCameraToLoseCanvas() const {
  const Ref<Camera> camera = CurrentCamera();
  Canvas::Of(popupLose->Object())->Root().SetWorldCamera(camera);
  // The lose canvas is now drawn through this camera, which therefore has to render the "UI" layer
  // besides those already in its mask.
  camera->cullingMask = LayerMaskExtension::CombineLayerNameWithLayerMask("UI", camera->cullingMask);
}

void ModeBase::ButtonBack_OnClick() {
  SettleEarnings();
  Leave("back", HubReturn::ToCharacterChoice);
}

void ModeBase::Leave(std::string reason, Action exit) {
  // While one exit is waiting for its interstitial, a further press is dropped. Otherwise two
  // presses on Next would raise the selected level by two.
  if (!crLeave.IsRunning()) crLeave = StartTimeline(AfterInterstitial(std::move(reason), std::move(exit)));
}

Timeline ModeBase::AfterInterstitial(std::string reason, Action then) const {
  co_await AdsManager::Interstitial().Show(profile.modeName, reason);
  then();
}

void ModeBase::ReplayGame() {
  Norvo::SceneTransitionerSystem::SceneTransitioner::Default()->LoadSceneAsync(Scenes::ActiveName());
}

void ModeBase::PlayNextLevel() {
  // Must come before the reload, because BeginLevel in the new scene reads the selection.
  profile.IncreaseLevelSelected();
  ReplayGame();
}

void ModeBase::BackToHome() { HubReturn::ToMainMenu(); }

}  // namespace rq::Rovat
