/*
 * Runs a quiz round from the greeting to a win or a loss. Awake starts DelayAwake, which resumes a
 * saved game or plays the introduction; then StartQuestion takes questions from a drawn list.
 * OnFinishQuestion scores an answer and either schedules the next question or ends the round. A
 * win goes on through the knife button to WinTimeline, a loss to ShowLoss. Points and wrong
 * answers add up over the round, while a separate streak of wrong answers drives the scare.
 */
#include "games/quendle/iq/quendle_iq_manager.h"

#include "economy/helpers/vibration.h"
#include "economy/player/setting_di.h"
#include "economy/player/tracking_di.h"
#include "engine/animation/tween_animation.h"
#include "engine/gui/button.h"
#include "engine/gui/image.h"
#include "engine/gui/text.h"
#include "engine/render/glitch_effect.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "games/quendle/common/hit_effects.h"
#include "games/quendle/common/quendle_puppet_animation.h"
#include "games/quendle/common/quendle_utility.h"
#include "games/quendle/iq/quendle_iq_mode_di.h"
#include "games/quendle/iq/question_ui.h"
#include "services/analytics/analytics_log_event_library.h"
#include "ui/audio/audio_asset.h"
#include "ui/effects/jump_scare.h"
#include "ui/popups/popup_overlay_all.h"

namespace rq::QuendleIQTest::UI {
namespace {

using Norvo::AudioSystem::AudioAssetExtension::PlayIfSet;
using Quendle::QuendleState;
using rq::UI::PopupOverlayAll;

constexpr int kTargetOfLongList = 9;
constexpr float kAnswerBlockSeconds = 0.5F;
constexpr float kNextQuestionSeconds = 1;

constexpr int kScareStreak = 2;
constexpr float kGlitchRiseSeconds = 2;
// One second longer than the rise, which leaves a gap before the next swell.
constexpr float kGlitchCycleSeconds = 3;

constexpr float kKnifeFlightSeconds = 0.45F;
constexpr float kFlashAlpha = 0.5F;
constexpr float kFlashSeconds = 0.3F;
constexpr float kDyingSeconds = 2;
constexpr float kLossTypingSeconds = 0.5F;

void Show(Ref<Component> puppet, bool shown) {
  if (puppet) puppet->Object().SetActive(shown);
}

}  // namespace

void QuendleIQManager::Describe(Fields& fields) {
  RoundFrame::Describe(fields);
  fields("questionUI", questionUI);
  fields("knifeNumberText", knifeNumberText);
  fields("quendlePurplePuppetAnim", quendlePurplePuppetAnim);
  fields("quendleDiePuppetAnim", quendleDiePuppetAnim);
  fields("glitchPP", glitchPP);
  fields("knifeButtonAnim", knifeButtonAnim);
  fields("quendleMove", quendleMove);
  fields("knifeButton", knifeButton);
  fields("bg", bg);
  fields("defaultBG", defaultBG);
  fields("redBG", redBG);
  fields("bgWhenHitKnife", bgWhenHitKnife);
  fields("soundCorrectTeacher", soundCorrectTeacher);
  fields("soundCorrect", soundCorrect);
  fields("soundWrong", soundWrong);
  fields("soundWrongTeacher", soundWrongTeacher);
  fields("soundHitKnife", soundHitKnife);
  fields.Method("UnHideJumpButton", [this] { UnHideJumpButton(); });
}

void QuendleIQManager::SetPointCount(int count) {
  RoundFrame::SetPointCount(count);
  // Saves the count at every change, which is what lets a later game pick it up.
  QuendleIQModeDI::SetCorrectAnswer(count);
}

bool QuendleIQManager::OnFinishQuestion(bool result) {
  // An answer counts once: after the first one the question is closed, and further calls are
  // turned down.
  if (!IsQuestionOpen()) return false;
  PopupOverlayAll::Hold().ReleaseDelay(kAnswerBlockSeconds);
  BothTalk();
  questionState = QuendleState::Completed;
  if (result) {
    OnRightAnswer();
  } else {
    OnWrongAnswer();
  }
  return true;
}

// Describe exposes this by name, so it can be called without a reference in code. OnWin has raised
// the knife count by then, and the button lets the player spend it.
void QuendleIQManager::UnHideJumpButton() {
  knifeButton->Object().SetActive(true);
  QuendleIQModeDI::SetContinueGame(false);
  knifeNumberText->SetText(std::to_string(knifeNumberCount));
  knifeButtonAnim->Play();
}

void QuendleIQManager::Awake() {
  instance = this;
  RoundFrame::Awake();
  knifeButton->onClick.Add(this, &QuendleIQManager::TakeMyKnife);
  knifeNumberText->SetText("0");
  ShowPointCountNow(QuendleIQModeDI::GetCurrentCorrentAnswer(), QuendleIQResource::Instance()->PointsTarget());
  // Looking a picture up reads its folder, which is better done behind the curtain than during a question.
  for (const auto& [id, row] : QuendleIQResource::Instance()->questionTable->DictRowI()) row->Icon();
  StartTimeline(DelayAwake());
}

Timeline QuendleIQManager::DelayAwake() {
  co_await RealSeconds(kGreetingSeconds);
  questionUI->ClearQuestion();
  // Kept for the whole round, because OnWin updates the difficulty data before WinTimeline reports
  // the target that was played for.
  pointTargets = QuendleIQResource::Instance()->PointsTarget();
  AnalyticsLogEventLibrary::PlayQuendle_IqTest(pointTargets);
  // Has to come before the continue flag is cleared below, since that also clears the saved
  // points.
  SetPointCount(QuendleIQModeDI::GetCurrentCorrentAnswer());
  SetAngryCount(0);
  questionState = QuendleState::WaitToStart;
  knifeButton->Object().SetActive(false);

  if (QuendleIQModeDI::CheckContinueGame()) {
    introduceText->Object().SetActive(false);
    CreatListIDQuestion();
    // Used up here, so that the next start without a new continue plays the introduction.
    QuendleIQModeDI::SetContinueGame(false);
  } else {
    co_await StartIntroduce();
  }
}

Timeline QuendleIQManager::StartIntroduce() {
  auto blocked = PopupOverlayAll::Hold();
  PlayIfSet(soundWelCome);
  BothTalk();
  co_await Introduce(QuendleIQResource::Instance()->introduceText);
  // Released by hand before the first question appears, so the overlay doesn't cover it.
  blocked.Release();
  CreatListIDQuestion();
}

void QuendleIQManager::CreatListIDQuestion() {
  const QuendleIQResource& resource = *QuendleIQResource::Instance();
  const bool isLong = resource.PointsTarget() == kTargetOfLongList;
  listRowQuestion = resource.QuestionRowList(isLong ? QuendleIQResource::kLongList : QuendleIQResource::kShortList);
  // StartQuestion and this method call each other while the list is empty, so an empty draw would
  // recurse without end.
  if (listRowQuestion.empty()) throw InvalidOperationError("None of the questions drawn has a branch");
  StartQuestion();
}

void QuendleIQManager::StartQuestion() {
  questionState = QuendleState::Started;
  if (listRowQuestion.empty()) return CreatListIDQuestion();
  // Taken out as a copy, because the erase below removes the list's own element.
  const Question row = listRowQuestion.front();
  listRowQuestion.erase(listRowQuestion.begin());
  // The second argument tells whether the branch differs from the previous question's. The
  // exchange stores the new branch and yields the old one, so two questions of the same branch in
  // a row give false the second time.
  questionUI->StartQuestion(row, std::exchange(currentCategory, row->questionBranch) != row->questionBranch);
}

Timeline QuendleIQManager::DelayStartQuestion() {
  co_await RealSeconds(kNextQuestionSeconds);
  StartQuestion();
}

void QuendleIQManager::OnRightAnswer() {
  PlayIfSet(soundCorrect);
  PlayIfSet(soundCorrectTeacher);
  // Ends the streak but not the scare itself: ScareCamera notices at its next check, up to three
  // seconds later. The angry count stays as it is.
  currentWrongCount = 0;
  SetPointCount(PointCount() + 1);
  // With a target of 9, the ninth right answer wins and no further question is scheduled.
  if (PointCount() >= pointTargets) {
    ++knifeNumberCount;
    OnWin();
  } else {
    StartTimeline(DelayStartQuestion());
  }
}

void QuendleIQManager::OnWrongAnswer() {
  PlayIfSet(soundWrong);
  PlayIfSet(soundWrongTeacher);
  // Equality starts the scare on the second wrong answer in a row and leaves it running on the
  // third. An earlier scare may still be waiting out its last cycle after a right answer, so it is
  // stopped first; otherwise it would run alongside the new one.
  if (++currentWrongCount == kScareStreak) {
    scare.Stop();
    scare = StartTimeline(ScareCamera());
  }
  if (DataSystem::Setting::SettingDI::Haptic()) Vibration::VibratePeek();
  SetAngryCount(AngryCount() + 1);
  if (AngryCount() >= angryMax) {
    OnLose();
  } else {
    StartTimeline(DelayStartQuestion());
  }
}

Timeline QuendleIQManager::ScareCamera() {
  ShowScare(true);
  while (currentWrongCount >= kScareStreak) {
    JumpScare::SwellGlitch(glitchPP, kGlitchRiseSeconds);
    co_await RealSeconds(kGlitchCycleSeconds);
  }
  ShowScare(false);
}

void QuendleIQManager::ShowScare(bool shown) {
  glitchPP->SetEnabled(shown);
  bg->sprite = shown ? redBG : defaultBG;
  ShowAngryDouble(shown);
}

// Swaps the two puppets so that one of them is shown at a time. Show skips a puppet that isn't
// assigned.
void QuendleIQManager::ShowAngryDouble(bool shown) {
  Show(quendlePuppetAnim, !shown);
  Show(quendlePurplePuppetAnim, shown);
}

// Both get the animation, so it doesn't matter which of them is showing.
void QuendleIQManager::BothTalk() {
  for (const auto puppet : {quendlePuppetAnim, quendlePurplePuppetAnim}) {
    if (puppet) puppet->SetAnimQuendle(QuendleAnimation::Talk, false);
  }
}

void QuendleIQManager::OnWin() {
  QuendleUtility::VibrateIfWanted();
  // Left to end by itself, the scare could bring Quendle back to stand beside his fallen self.
  scare.Stop();
  // A stopped timeline doesn't reach its own last line, so the glitch, the background and the
  // puppet are put back here.
  ShowScare(false);
  quendleMove->Play();
  QuendleIQModeDI::UpDifficultData();
  questionUI->ClearQuestion();
  AnnounceWin();
}

void QuendleIQManager::TakeMyKnife() {
  GameObject& quendle = quendlePuppetAnim->Object();
  for (int index = 0; index < quendle.ChildCount(); ++index) quendle.Child(index)->SetActive(true);
  if (knifeNumberCount > 0) {
    --knifeNumberCount;
    // The win plays when the last knife is spent: a count of 1 drops to 0 and starts it. At a
    // count of 0 the click starts nothing.
    if (knifeNumberCount == 0) StartTimeline(WinTimeline());
  }
  knifeButton->Object().SetActive(false);
}

Timeline QuendleIQManager::WinTimeline() {
  // The win is recorded before the first wait, so it counts even if the timeline is cut short.
  DataSystem::TrackingDI::IncreaseMiniGameNumberWin(MiniGameId::quendle_iq_test);
  AnalyticsLogEventLibrary::WinQuendle_IqTest(pointTargets);
  // Lets the knife arrive before the sound, the flash and the change to the dying puppet, which
  // then gets two seconds before the reward.
  co_await RealSeconds(kKnifeFlightSeconds);

  PlayIfSet(soundHitKnife);
  Quendle::FlashOverlay(bgWhenHitKnife, kFlashAlpha, kFlashSeconds);
  Show(quendlePuppetAnim, false);
  Show(quendleDiePuppetAnim, true);
  if (quendleDiePuppetAnim) quendleDiePuppetAnim->SetAnimQuendle(QuendleAnimation::Die, false);
  co_await RealSeconds(kDyingSeconds);
  co_await ShowWin(kBaseReward);
}

void QuendleIQManager::OnLose() {
  QuendleUtility::VibrateIfWanted();
  scare.Stop();
  // Only the glitch is switched off. Unlike after a win, the background stays as it is, and the
  // purple puppet is shown below whether or not a scare was running.
  glitchPP->SetEnabled(false);
  questionUI->ClearQuestion();
  AnnounceLoss(kLossTypingSeconds);
  ShowAngryDouble(true);
  // Resuming cleared the saved points, and a game that has not scored since would lose them at its next revive.
  QuendleIQModeDI::SetCorrectAnswer(PointCount());
  DataSystem::TrackingDI::IncreaseMiniGameNumberLose(MiniGameId::quendle_iq_test);
  AnalyticsLogEventLibrary::LoseQuendle_IqTest(pointTargets);
  StartTimeline(ShowLoss());
}

}  // namespace rq::QuendleIQTest::UI
