/*
 * Runs a question from its announcement to its end. StartQuestion clears the former one and starts
 * the ShowQuestion timeline, which types the content, reveals the answers and then counts down
 * second by second. A click or a clock at 0 goes to QuendleIQManager, whose state decides whether
 * the question is still open. Bought help passes through owedHelp, so that it can wait until
 * answers are showing.
 */
#include "games/quendle/iq/question_ui.h"

#include <algorithm>
#include <cctype>

#include "engine/animation/tweens.h"
#include "engine/gui/button.h"
#include "engine/gui/grid_layout.h"
#include "engine/gui/image.h"
#include "engine/gui/text.h"
#include "engine/render/rich_text.h"
#include "games/quendle/common/quendle_item_button.h"
#include "games/quendle/common/quendle_puppet_animation.h"
#include "games/quendle/common/quendle_utility.h"
#include "games/quendle/iq/answer_button.h"
#include "games/quendle/iq/quendle_iq_manager.h"
#include "games/quendle/iq/quendle_question_table.h"
#include "ui/audio/audio_asset.h"
#include "ui/popups/popup_overlay_all.h"

namespace rq::QuendleIQTest::UI {
namespace {

using Norvo::AudioSystem::AudioAssetExtension::PlayIfSet;

constexpr float kPauseSeconds = 1;  ///< Before the question, and again before its answers.
constexpr float kBranchSeconds = 1;
constexpr float kSecondLineSeconds = 1;
constexpr int kWarningSeconds = 3;
constexpr int kExtraSeconds = 10;
constexpr int kMostAnswersInRows = 4;

void Erase(Ref<Text> text) {
  Tweens::Kill(text);
  text->SetText("");
}

}  // namespace

void QuestionUI::Describe(Fields& fields) {
  fields("questContentText", questContentText);
  fields("questContent2Text", questContent2Text);
  fields("timeText", timeText);
  fields("questContentImage", questContentImage);
  fields("answerButton", answerButton);
  fields("deltaTimeShowChar", deltaTimeShowChar);
  fields("helpButtonHint", helpButtonHint);
  fields("helpButtonAddTime", helpButtonAddTime);
  fields("helpButtonMinusAnswer", helpButtonMinusAnswer);
  fields("gridLayoutGroup", gridLayoutGroup);
  fields("quendlePuppetAnim", quendlePuppetAnim);
  fields("quendlePurplePuppetAnim", quendlePurplePuppetAnim);
  fields("sound3sTimeOut", sound3sTimeOut);
  fields("soundCalcu", soundCalcu);
  fields("soundLogic", soundLogic);
  fields("soundGeometry", soundGeometry);
  fields.Method<int>("AnswerButton_OnClick", [this](int id) { AnswerButton_OnClick(id); });
}

// The manager must already count the question as open, or this returns before showing anything.
// Clearing comes before the new time is set, so the old countdown can't tick on the new clock.
void QuestionUI::StartQuestion(Question row, bool changeCategory) {
  currentRow = std::move(row);
  ClearQuestion();
  SetCurrentTime(currentRow->questionTime);
  if (!QuendleIQManager::instance->IsQuestionOpen()) return;  // It had no time at all.
  if (changeCategory) AnnounceBranch();
  questionTimeline = StartTimeline(ShowQuestion(changeCategory ? kBranchSeconds : 0));
}

// Leaves owedHelp alone, so help already paid for survives the change of question.
void QuestionUI::ClearQuestion() {
  questionTimeline.Stop();
  showingAnswer = false;
  SetHelpButtonActive(false);
  Erase(questContentText);
  Erase(questContent2Text);
  questContent2Text->Object().SetActive(false);
  questContentImage->Object().SetActive(false);
  for (const Ref<AnswerButton> button : answerButton) button->Object().SetActive(false);
}

// The manager refuses a click on a finished question, and then no button is marked. An id without
// a button can still end the question, but there is nothing to mark.
void QuestionUI::AnswerButton_OnClick(int id) {
  const bool right = id == currentRow->answerCorrect;
  if (!QuendleIQManager::instance->OnFinishQuestion(right)) return;
  if (id >= 1 && id <= std::ssize(answerButton)) answerButton[id - 1]->SetResult(right);
}

// The warning sounds at exactly 3, so once in a plain countdown. If time is added at 2, the clock
// shows 12 in white and the sound plays again on the way down.
void QuestionUI::SetCurrentTime(int seconds) {
  currentTime = seconds;
  timeText->SetText(QuendleUtility::ClockText(seconds));
  timeText->color = seconds > kWarningSeconds ? Color::White() : Color::Red();
  if (seconds == kWarningSeconds) PlayIfSet(sound3sTimeOut);
  if (seconds == 0) QuendleIQManager::instance->OnFinishQuestion(false);
}

void QuestionUI::SetHelpButtonActive(bool active) {
  helpButtonActive = active;
  for (const Ref<Button> button : {helpButtonHint, helpButtonAddTime, helpButtonMinusAnswer}) {
    button->SetInteractable(active);
  }
}

void QuestionUI::Start() {
  helpButtonHint->onClick.Add(this, &QuestionUI::OnClick_HintButton);
  helpButtonAddTime->onClick.Add(this, &QuestionUI::OnClick_TimeButton);
  helpButtonMinusAnswer->onClick.Add(this, &QuestionUI::OnClick_MinusAnswerButton);
  SetHelpButtonActive(false);
}

void QuestionUI::AnnounceBranch() {
  switch (currentRow->questionBranch) {
    case QuestionBranch::calculation:
      PlayIfSet(soundCalcu);
      break;
    case QuestionBranch::logic:
      PlayIfSet(soundLogic);
      break;
    case QuestionBranch::geometry:
      PlayIfSet(soundGeometry);
      break;
    case QuestionBranch::none:
      break;
  }
  quendlePuppetAnim->SetAnimQuendle(QuendleAnimation::Talk, false);
  std::string name = EnumName(currentRow->questionBranch);
  // The letter is taken as unsigned char because toupper is undefined for negative values.
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::toupper(letter); });
  Tweens::Type(questContentText, std::move(name), kBranchSeconds);
}

// The clock stands still until the answers are out. With 40 visible characters at 0.05 seconds
// each, typing takes 2 seconds and the answers follow 1 second later. `time` makes room for the
// branch name, which ShowContent erases.
Timeline QuestionUI::ShowQuestion(float time) {
  auto blocked = rq::UI::PopupOverlayAll::Hold();
  co_await RealSeconds(kPauseSeconds + time);
  blocked.Release();

  co_await RealSeconds(ShowContent() + kPauseSeconds);
  ShowAnswers();

  const Ref<QuendleIQManager> manager = QuendleIQManager::instance;
  while (manager->IsQuestionOpen()) {
    co_await RealSeconds(1);
    // Asked again because the question may have been answered during the wait, and the clock must
    // then stay as it is.
    if (manager->IsQuestionOpen()) SetCurrentTime(currentTime - 1);
  }
}

// The second line is typed alongside the rest and isn't in the returned time. Its 1 second fits in
// the pause that ShowQuestion adds, which also holds for a picture, where the result is 0.
float QuestionUI::ShowContent() {
  Erase(questContentText);
  if (!currentRow->questionContent2.empty()) {
    questContent2Text->Object().SetActive(true);
    Tweens::Type(questContent2Text, currentRow->questionContent2, kSecondLineSeconds);
  }
  if (currentRow->questionType == QuestionTypes::Image) {
    questContentImage->SetSprite(currentRow->Icon());
    questContentImage->Object().SetActive(true);
    return 0;
  }
  // Counts visible characters only, so that markup in the text doesn't lengthen the wait.
  const float typing = deltaTimeShowChar * static_cast<float>(RichText::VisibleLength(currentRow->questionContent));
  Tweens::Type(questContentText, currentRow->questionContent, typing);
  return typing;
}

// There may be at most kMaxAnswers buttons, since at() throws beyond the row's answers. Five or
// more filled answers switch the grid to the vertical axis. Owed help comes last because
// ApplyLessAnswerItem chooses among the buttons that are active by then.
void QuestionUI::ShowAnswers() {
  int shown = 0;
  for (size_t index = 0; index < answerButton.size(); ++index) {
    const std::string& answer = currentRow->answers.at(index);
    answerButton[index]->SetContent(answer);
    answerButton[index]->Object().SetActive(!answer.empty());
    shown += !answer.empty();
  }
  gridLayoutGroup->SetStartAxis(shown > kMostAnswersInRows ? Axis::Vertical : Axis::Horizontal);
  showingAnswer = true;
  SetHelpButtonActive(true);
  GiveOwedHelp();
}

// The help is noted as owed first and applied at once only if answers are showing on an open
// question. Otherwise it waits for the next ShowAnswers.
void QuestionUI::BuyHelp(const Button& button, Help help) {
  const auto owe = [this, help] {
    owedHelp.push_back(help);
    if (showingAnswer && QuendleIQManager::instance->IsQuestionOpen()) GiveOwedHelp();
  };
  Quendle::UI::QuendleItemButton::Of(button).Purchase({this, owe});
}

void QuestionUI::GiveOwedHelp() {
  // The list is emptied before its entries run, so no purchase is applied twice.
  for (const Help help : std::exchange(owedHelp, {})) (this->*help)();
}

void QuestionUI::OnClick_HintButton() {
  if (showingAnswer) BuyHelp(*helpButtonHint, &QuestionUI::ApplyHintItem);
}

void QuestionUI::OnClick_TimeButton() { BuyHelp(*helpButtonAddTime, &QuestionUI::ApplyTimeItem); }

void QuestionUI::OnClick_MinusAnswerButton() {
  if (showingAnswer) BuyHelp(*helpButtonMinusAnswer, &QuestionUI::ApplyLessAnswerItem);
}

// An answerCorrect of 3 hints the button at index 2; at() throws if the data names an answer
// without a button.
void QuestionUI::ApplyHintItem() { answerButton.at(currentRow->answerCorrect - 1)->SetHint(); }

void QuestionUI::ApplyTimeItem() { SetCurrentTime(currentTime + kExtraSeconds); }

// With four wrong answers showing, (4 + 1) / 2 = 2 are hidden; a second use counts the two left
// and hides one. The right answer is never among them.
void QuestionUI::ApplyLessAnswerItem() {
  std::vector<Ref<GameObject>> wrong;
  for (int id = 1; id <= std::ssize(answerButton); ++id) {
    GameObject& button = answerButton[id - 1]->Object();
    if (button.IsActiveSelf() && id != currentRow->answerCorrect) wrong.emplace_back(button);
  }
  for (const Ref<GameObject> button : QuendleUtility::Draw(wrong, (wrong.size() + 1) / 2)) button->SetActive(false);
}

}  // namespace rq::QuendleIQTest::UI
