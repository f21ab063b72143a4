/*
 * Supplies the parts of a round that the managers build on: counters, centre text, music, endings
 * and exits. Awake connects the popups and the back button to ReplayGame and BackToHome, which
 * share isLeaving so that only one exit runs. The centre text has a single writer, Announce,
 * behind both the introduction and the verdicts. ShowWin and ShowLoss are timelines that a
 * subclass starts once its round is decided.
 */
#include "games/quendle/common/round_frame.h"

#include "engine/animation/tweens.h"
#include "engine/gui/button.h"
#include "engine/gui/text.h"
#include "engine/render/rich_text.h"
#include "engine/scene/scenes.h"
#include "games/hub_return.h"
#include "games/quendle/common/popup_lose_quendle_clone.h"
#include "games/quendle/common/popup_win_quendle_clone.h"
#include "games/quendle/common/quendle_ads.h"
#include "games/quendle/common/quendle_puppet_animation.h"
#include "ui/audio/audio_asset.h"
#include "ui/effects/jump_scare.h"
#include "ui/popups/popup_overlay_all.h"
#include "ui/transitions/scene_transitioner.h"

namespace rq::Quendle {
namespace {

constexpr float kSwellScale = 1.2F;
constexpr float kSwellSeconds = 0.4F;
constexpr float kMusicFadeSeconds = 2;
constexpr float kSecondsPerCharacter = 0.05F;
constexpr float kReadingSeconds = 2;
constexpr float kVerdictScale = 2;
constexpr float kWinTypingSeconds = 1.5F;

void ShowCount(Ref<Text> text, int count, int limit) {
  if (text) RoundFrame::DoTextScale(text, fmt::format("{}/{}", count, limit));
}

}  // namespace

// The new content appears after 0.4 seconds, at a scale of 1.2, and the text is back to its own
// size after 0.8.
void RoundFrame::DoTextScale(Ref<Text> text, std::string content) {
  Tweens::Scale(text->Object(), kSwellScale, kSwellSeconds).OnComplete([text, content = std::move(content)] {
    text->SetText(content);
    Tweens::Scale(text->Object(), 1.0F, kSwellSeconds);
  });
}

void RoundFrame::Describe(Fields& fields) {
  fields("introduceText", introduceText);
  fields("pointCountText", pointCountText);
  fields("angryCountText", angryCountText);
  fields("quendlePuppetAnim", quendlePuppetAnim);
  fields("jumpScare", jumpScare);
  fields("winPopup", winPopup);
  fields("losePopup", losePopup);
  fields("backHomeButton", backHomeButton);
  fields("musicBG", musicBG);
  fields("soundWelCome", soundWelCome);
  fields("onWin", onWin);
}

void RoundFrame::SetPointCount(int count) {
  // The count is stored at once while its text follows with the swell, so game logic must read
  // PointCount and not the text.
  pointCount = count;
  ShowCount(pointCountText, count, pointTargets);
}

// Changes only the text; the stored count stays as it was.
void RoundFrame::ShowPointCountNow(int count, int target) const {
  if (pointCountText) pointCountText->SetText(fmt::format("{}/{}", count, target));
}

void RoundFrame::SetAngryCount(int count) {
  angryCount = count;
  ShowCount(angryCountText, count, angryMax);
}

void RoundFrame::ReplayGame() {
  // The flag is never lowered again, so a second click, or the other way out, does nothing while
  // the scene is being left.
  if (std::exchange(isLeaving, true)) return;
  Norvo::SceneTransitionerSystem::SceneTransitioner::Default()->LoadSceneAsync(Scenes::ActiveName());
}

void RoundFrame::BackToHome() {
  if (!std::exchange(isLeaving, true)) StartTimeline(GoHome());
}

void RoundFrame::Awake() {
  winPopup->next.Add(this, &RoundFrame::ReplayGame);
  losePopup->replay.Add(this, &RoundFrame::ReplayGame);
  for (Event<>* way : {&winPopup->home, &losePopup->home, &backHomeButton->onClick}) {
    way->Add(this, &RoundFrame::BackToHome);
  }
  winPopup->SetWhere(QuendleAds::WhereOf(quendleGameType));
  losePopup->SetWhere(QuendleAds::WhereOf(quendleGameType));

  ascBgMusic = Norvo::AudioSystem::AudioAssetExtension::LoopIfSet(musicBG);
  if (ascBgMusic) {
    // Silenced first, so that the fade rises from 0 to full volume over two seconds.
    ascBgMusic->AudioSource()->SetVolume(0);
    Tweens::Volume(ascBgMusic->AudioSource(), 1, kMusicFadeSeconds);
  }
}

void RoundFrame::Announce(std::string content, float seconds) {
  // Ends a typing that is still running, which could otherwise go on writing its old words over
  // the new ones.
  Tweens::Kill(introduceText);
  introduceText->Object().SetActive(true);
  introduceText->SetText("");
  Tweens::Type(introduceText, std::move(content), seconds);
}

void RoundFrame::AnnounceWin() {
  AnnounceVerdict("你赢了", kWinTypingSeconds);
  onWin.Invoke();
}

void RoundFrame::AnnounceLoss(float seconds) { AnnounceVerdict("你输了", seconds); }

void RoundFrame::AnnounceVerdict(std::string words, float seconds) {
  // Announce leaves the scale alone, so the text keeps this double size afterwards.
  introduceText->GetTransform().SetLocalScale(Vec3(kVerdictScale));
  Announce(std::move(words), seconds);
}

Timeline RoundFrame::Introduce(std::string content) {
  // Measured before the content is moved away. A visible length of 40 takes 2 seconds to type, and
  // with 2 more for reading the text hides after 4.
  const float typing = kSecondsPerCharacter * static_cast<float>(RichText::VisibleLength(content));
  Announce(std::move(content), typing);
  co_await RealSeconds(typing + kReadingSeconds);
  introduceText->Object().SetActive(false);
}

void RoundFrame::StopMusic() {
  // Once stopped, the controller is the pool's again and may be playing something else.
  if (const auto music = std::exchange(ascBgMusic, nullptr)) music->Stop();
}

Timeline RoundFrame::ShowWin(int reward) {
  // Set before the window opens, so the popup has its reward by then.
  winPopup->coinRewardBase = reward;
  if (HasEndingAds()) co_await Interstitial("win");
  winPopup->Window()->Open();
}

Timeline RoundFrame::ShowLoss() {
  auto blocked = rq::UI::PopupOverlayAll::Hold();
  StopMusic();
  co_await jumpScare->PlayJumpScare();
  // Input must be free again before the popup opens, because its buttons need clicks.
  blocked.Release();
  if (HasEndingAds()) co_await Interstitial("lose");
  losePopup->Window()->Open();
}

Timeline RoundFrame::Interstitial(std::string reason) const {
  return QuendleAds::Interstitial(QuendleAds::WhereOf(quendleGameType), std::move(reason));
}

Timeline RoundFrame::GoHome() {
  // Asked for without consulting HasEndingAds, which governs only the two endings.
  co_await Interstitial("back");
  HubReturn::ToCharacterChoice();
}

}  // namespace rq::Quendle
