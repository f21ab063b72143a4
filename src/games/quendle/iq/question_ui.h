#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "games/quendle/iq/quendle_iq_resource.h"

namespace rq {
class Button;
class GridLayout;
class Image;
class Text;
namespace Norvo::AudioSystem {
class AudioAsset;
}
namespace Quendle {
class QuendlePuppetAnimation;
}
}  // namespace rq

namespace rq::QuendleIQTest::UI {

class AnswerButton;

/// Puts one question after another to the player, with its answers, its countdown and the three help items.
class QuestionUI final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// With `changeCategory`, its branch is announced first.
  void StartQuestion(Question row, bool changeCategory);
  /// Takes the question away, with whatever of it is still being typed or counted down.
  void ClearQuestion();

  /// `id` counts from 1. It does nothing once the question is over.
  void AnswerButton_OnClick(int id);

  int CurrentTime() const { return currentTime; }
  /// At 0 the question counts as answered wrongly.
  void SetCurrentTime(int seconds);

  bool HelpButtonActive() const { return helpButtonActive; }
  void SetHelpButtonActive(bool active);

  bool showingAnswer = false;

 private:
  using Help = void (QuestionUI::*)();

  void Start() override;

  void AnnounceBranch();
  Timeline ShowQuestion(float time);
  /// Starts to show the question, and answers how long that takes.
  float ShowContent();
  void ShowAnswers();

  /// Help that is paid for once its question is over, as after a slow advertisement, goes to the next question.
  void BuyHelp(const Button& button, Help help);
  void GiveOwedHelp();
  void OnClick_HintButton();
  void OnClick_TimeButton();
  void OnClick_MinusAnswerButton();
  void ApplyHintItem();
  void ApplyTimeItem();
  /// Hides half of the wrong answers that show, rounded up.
  void ApplyLessAnswerItem();

  Ref<Text> questContentText;
  Ref<Text> questContent2Text;
  Ref<Text> timeText;
  Ref<Image> questContentImage;
  std::vector<Ref<AnswerButton>> answerButton;
  float deltaTimeShowChar = 0.05F;
  Ref<Button> helpButtonHint;
  Ref<Button> helpButtonAddTime;
  Ref<Button> helpButtonMinusAnswer;
  Ref<GridLayout> gridLayoutGroup;
  Ref<Quendle::QuendlePuppetAnimation> quendlePuppetAnim;
  Ref<Quendle::QuendlePuppetAnimation> quendlePurplePuppetAnim;
  Ref<Norvo::AudioSystem::AudioAsset> sound3sTimeOut;
  Ref<Norvo::AudioSystem::AudioAsset> soundCalcu;
  Ref<Norvo::AudioSystem::AudioAsset> soundLogic;
  Ref<Norvo::AudioSystem::AudioAsset> soundGeometry;

  Question currentRow;
  TimelineHandle questionTimeline;
  std::vector<Help> owedHelp;
  int currentTime = 0;
  bool helpButtonActive = false;
};

}  // namespace rq::QuendleIQTest::UI
