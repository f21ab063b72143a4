/*
 * Checks the table of quiz questions, first as data and then on screen. Three of the tests only
 * launch the game and read the rows: each row by itself through ExpectWellFormed, the number of
 * rows for each pair of branch and difficulty, and the spread of the right answers over the
 * buttons. The last test enters the quiz and hands it each row in turn, once the first question
 * shows its answers.
 */
#include <algorithm>
#include <map>
#include <set>

#include "engine/render/rich_text.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "games/quendle/iq/quendle_question_table.h"
#include "games/quendle/iq/question_ui.h"
#include "quendle_play.h"

namespace rq {
namespace {

using namespace QuendleIQTest;
using GameDataTable::QuendleQuestionRow;
using GameDataTable::QuendleQuestionTable;

constexpr int kLeastSeconds = 10;
constexpr int kMostSeconds = 45;
constexpr int kLeastAnswers = 4;
constexpr int kLeastPerBranchAndDifficulty = 10;
constexpr Vec2 kPictureSize{560, 250};

int AnswerCount(const QuendleQuestionRow& row) {
  return static_cast<int>(std::ranges::count_if(row.answers, [](const auto& answer) { return !answer.empty(); }));
}

void ExpectWellFormed(const QuendleQuestionRow& row) {
  EXPECT_NE(row.questionBranch, QuestionBranch::none);
  EXPECT_GE(row.questionTime, kLeastSeconds);
  EXPECT_LE(row.questionTime, kMostSeconds);
  EXPECT_NE(row.questionContent, "");

  const int count = AnswerCount(row);
  // A gap keeps the count below the last used slot: "1", "2", "", "4" count as 3, so the first
  // three slots include the empty one and the set contains it. Two equal answers leave the set
  // smaller than the count instead.
  const std::set<std::string> answers(row.answers.begin(), row.answers.begin() + count);
  EXPECT_GE(count, kLeastAnswers);
  EXPECT_FALSE(answers.contains("")) << "a gap among the answers";
  EXPECT_EQ(std::ssize(answers), count) << "two answers are alike";
  // Answers are numbered from 1, so the last valid number is the count itself.
  EXPECT_GE(row.answerCorrect, 1);
  EXPECT_LE(row.answerCorrect, count);

  if (row.questionType != QuestionTypes::Image) return;
  EXPECT_NE(row.questionContent2, "") << "a picture asks nothing by itself";
  // Without an icon this leaves the function before Size is called, and the caller goes on to the
  // next row.
  ASSERT_TRUE(row.Icon());
  EXPECT_EQ(row.Icon()->Size(), kPictureSize);
}

using IqQuestions = QuendlePlay;

TEST_F(IqQuestions, EveryRowIsWellFormedAndAskedOnce) {
  Launch();
  std::set<int> ids;
  std::set<std::string> contents;
  for (const auto& row : QuendleQuestionTable::Rows()) {
    SCOPED_TRACE(fmt::format("question {}", row->questionId));
    ExpectWellFormed(*row);
    EXPECT_TRUE(ids.insert(row->questionId).second);
    EXPECT_TRUE(contents.insert(row->questionContent).second);
  }
}

TEST_F(IqQuestions, EveryBranchHasEnoughOfEachDifficulty) {
  Launch();
  for (const auto branch : {QuestionBranch::calculation, QuestionBranch::logic, QuestionBranch::geometry}) {
    for (const auto difficulty : {QuestionDifficulty::Easy, QuestionDifficulty::Medium, QuestionDifficulty::Hard}) {
      const auto belongs = [&](const auto& row) {
        return row->questionBranch == branch && row->questionDifficulty == difficulty;
      };
      EXPECT_GE(std::ranges::count_if(QuendleQuestionTable::Rows(), belongs), kLeastPerBranchAndDifficulty)
          << EnumName(branch) << ", " << EnumName(difficulty);
    }
  }
}

TEST_F(IqQuestions, AlwaysTappingOneButtonDoesNoBetterThanChance) {
  Launch();
  std::map<int, int> right;
  std::map<int, double> byChance;
  for (const auto& row : QuendleQuestionTable::Rows()) {
    ++right[row->answerCorrect];
    const int count = AnswerCount(*row);
    // Each button a row has gains an equal share: four answers add 0.25 to buttons 1 to 4, five
    // add 0.2 to buttons 1 to 5.
    for (int button = 1; button <= count; ++button) byChance[button] += 1.0 / count;
  }
  // A share of 40 lets 30 to 50 right answers pass. A button that is never right reads as 0 here
  // and fails.
  for (const auto& [button, share] : byChance) EXPECT_NEAR(right[button], share, share / 4) << "button " << button;
}

TEST_F(IqQuestions, EveryRowFitsTheBlackboardAndTheButtons) {
  Enter(Quendle::QuendleGameType::QuendleIQTest);
  const auto panel = Scenes::Find<QuendleIQTest::UI::QuestionUI>();
  const auto answersShow = [&] { return panel->showingAnswer; };
  player->Until("the first question", answersShow);

  for (const auto& row : QuendleQuestionTable::Rows()) {
    SCOPED_TRACE(fmt::format("question {}", row->questionId));
    panel->StartQuestion(row, false);
    player->Until("its answers", answersShow);
    player->Wait(0.5);  // The buttons pop in.
    EXPECT_EQ(Read("QuestionUI.questContent2Text"), RichText::Plain(row->questionContent2));
    Look(fmt::format("{:03}", row->questionId));
  }
}

}  // namespace
}  // namespace rq
