#pragma once

#include <vector>

#include "games/quendle/common/round_frame.h"
#include "games/quendle/iq/quendle_iq_resource.h"
#include "games/quendle/iq/quendle_question_table.h"

namespace rq {
class GlitchEffect;
class Image;
class Sprite;
class SpriteRenderer;
class TweenAnimation;
}  // namespace rq

namespace rq::QuendleIQTest::UI {

class QuestionUI;

/// One game of the quiz: it asks questions until the points reach their target or five answers were wrong.
class QuendleIQManager final : public Quendle::RoundFrame {
 public:
  /// The manager of the running scene.
  static inline Ref<QuendleIQManager> instance;

  void Describe(Fields& fields) override;

  /// Also saves the points, for a revive.
  void SetPointCount(int count) override;

  bool IsQuestionOpen() const { return questionState != Quendle::QuendleState::Completed; }
  /// Ends the question as answered rightly or wrongly. Answers false when it was over already.
  bool OnFinishQuestion(bool result);

  /// Offers the winner the knife. The scene calls it when Quendle has stepped forward.
  void UnHideJumpButton();

 private:
  using Sound = Ref<Norvo::AudioSystem::AudioAsset>;

  void Awake() override;
  Timeline DelayAwake();
  Timeline StartIntroduce();

  void CreatListIDQuestion();
  void StartQuestion();
  Timeline DelayStartQuestion();
  void OnRightAnswer();
  void OnWrongAnswer();

  /// Keeps the room red and glitching for as long as the wrong answers run on.
  Timeline ScareCamera();
  void ShowScare(bool shown);
  void ShowAngryDouble(bool shown);
  void BothTalk();

  void OnWin();
  void TakeMyKnife();
  Timeline WinTimeline();
  void OnLose();

  Ref<QuestionUI> questionUI;
  Ref<Text> knifeNumberText;
  /// These two may be left out.
  Ref<Quendle::QuendlePuppetAnimation> quendlePurplePuppetAnim;
  Ref<Quendle::QuendlePuppetAnimation> quendleDiePuppetAnim;
  Ref<GlitchEffect> glitchPP;
  Ref<TweenAnimation> knifeButtonAnim;
  Ref<TweenAnimation> quendleMove;
  Ref<Button> knifeButton;
  Ref<SpriteRenderer> bg;
  Ref<Sprite> defaultBG;
  Ref<Sprite> redBG;
  Ref<Image> bgWhenHitKnife;
  Sound soundCorrectTeacher;
  Sound soundCorrect;
  Sound soundWrong;
  Sound soundWrongTeacher;
  Sound soundHitKnife;

  Quendle::QuendleState questionState = Quendle::QuendleState::WaitToStart;
  QuestionBranch currentCategory = QuestionBranch::none;
  std::vector<Question> listRowQuestion;  ///< Those still to ask.
  int currentWrongCount = 0;              ///< Wrong answers in a row.
  int knifeNumberCount = 0;
  TimelineHandle scare;
};

}  // namespace rq::QuendleIQTest::UI
