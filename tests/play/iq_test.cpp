/*
 * Plays the quiz from entry to win or loss by taps and waits, and compares the score, clock, coins
 * and pictures on the way. IqPlay finds the row behind the question on the blackboard, so it can
 * choose a right or a wrong button at will; Answer and Win build on that. IqHelpPlay runs one test
 * for three help items, and IqLookPlay walks through the phases of a game on several screen
 * shapes. Each turn has to wait for an open question first, because the old answers stay visible
 * for a while after a question is over.
 */
#include <limits>
#include <set>

#include <gmock/gmock.h>

#include "economy/money/purchase.h"
#include "economy/player/tracking_di.h"
#include "engine/gui/button.h"
#include "engine/gui/image.h"
#include "engine/gui/text.h"
#include "engine/render/glitch_effect.h"
#include "engine/render/offscreen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "games/quendle/common/quendle_di.h"
#include "games/quendle/common/quendle_resource.h"
#include "games/quendle/iq/quendle_iq_manager.h"
#include "games/quendle/iq/quendle_iq_mode_di.h"
#include "quendle_play.h"
#include "savegame/save_game.h"

namespace rq {
namespace {

using namespace QuendleIQTest;
using DataSystem::TrackingDI::GetMiniGameNumberLose;
using DataSystem::TrackingDI::GetMiniGameNumberWin;
using GameDataTable::QuendleQuestionRow;
using GameDataTable::QuendleQuestionTable;
using Quendle::QuendleItemEnum;

constexpr auto kQuiz = Quendle::QuendleGameType::QuendleIQTest;
constexpr char kPoints[] = "QuendleIQManager.pointCountText";
constexpr char kMistakes[] = "QuendleIQManager.angryCountText";
constexpr char kCentreText[] = "QuendleIQManager.introduceText";
constexpr char kKnife[] = "QuendleIQManager.knifeButton";
constexpr char kClock[] = "QuestionUI.timeText";
constexpr char kMultiply[] = "PopupWinQuendleClone.buttonMultiRewardByAds";
constexpr char kNoThanks[] = "PopupWinQuendleClone.buttonNoThanks";
constexpr char kReward[] = "PopupWinQuendleClone.textCoinReward";
constexpr char kRevive[] = "PopupLoseQuendleClone.buttonAdsRevive";

/// A pupil who has learnt the question table by heart.
class IqPlay : public QuendlePlay {
 protected:
  static std::string AnswerButton(int id) { return fmt::format("Answers/Answer {}", id); }
  static int AnswersShown() { return static_cast<int>(Target("AnswerButton").ActiveObjects().size()); }
  // Drops the minutes and the colon, so "00:45" gives 45. This holds only for times below one
  // minute.
  static int SecondsLeft() { return std::stoi(Read(kClock).substr(3)); }

  /// Waits until a question takes answers, and recognises it by what is on the blackboard.
  const QuendleQuestionRow& AwaitQuestion() {
    player->Until("a question",
                  [] { return AnswersShown() > 0 && QuendleIQTest::UI::QuendleIQManager::instance->IsQuestionOpen(); });
    const auto picture = Find<Image>("Blackboard Text/Picture");
    const std::string text = Find<Text>("Blackboard Text/Question")->GetText();
    const std::string secondLine = Find<Text>("Blackboard Text/Second Line")->GetText();
    for (const auto& row : QuendleQuestionTable::Rows()) {
      // A picture question leaves the first line empty and is told by its sprite, any other by its
      // text. The second line has to match as well, so rows that share a picture are kept apart by
      // what they ask about it.
      const bool fits = picture->Object().IsActive() ? text.empty() && row->Icon() == picture->GetSprite()
                                                     : row->questionContent == text;
      if (fits && row->questionContent2 == secondLine) return *row;
    }
    throw KeyNotFoundError("No such question: " + text + " " + secondLine);
  }

  void Answer(bool right, int times = 1) {
    for (int time = 0; time < times; ++time) {
      // Looked up anew in each turn, since the right button changes with the question.
      const int correct = AwaitQuestion().answerCorrect;
      // The wrong button is 2 when 1 is right, and 1 otherwise.
      player->Tap(AnswerButton(right ? correct : 1 + (correct == 1)));
    }
  }

  // Nine points are the target of a new player's first game; later games need the higher number
  // passed in. The last point brings up the knife, and the win is complete only after the tap on
  // it.
  void Win(int points = 9) {
    Answer(true, points);
    player->Tap(kKnife);
  }

  // Reads the state from the background and checks that the camera effect and both teachers agree
  // with it. The usual teacher must be visible whenever the room is not red, so this does not suit
  // the time after the knife is thrown.
  static bool IsRed() {
    const bool red = Find<SpriteRenderer>("Classroom/Background")->sprite->Name() == "classroom_red";
    EXPECT_EQ(Find<GlitchEffect>("/Main Camera")->IsEnabled(), red);
    EXPECT_EQ(PlayDriver::IsVisible("Teacher/Quendle Purple"), red);
    EXPECT_NE(PlayDriver::IsVisible("Teacher/Quendle"), red);
    return red;
  }
};

TEST_F(IqPlay, WinsPayOnceAndRaiseTheTarget) {
  EarlierRun([&] {
    Enter(kQuiz);
    Answer(true, 9);
    // The difficulty is already 1 after the ninth point, while the count of wins still waits for
    // the knife.
    EXPECT_EQ(QuendleIQModeDI::GetCurrentDifficult(), 1);
    player->UntilVisible(kKnife);
    EXPECT_EQ(GetMiniGameNumberWin(MiniGameId::quendle_iq_test), 0) << "Only the knife counts the win.";
    player->Tap(kKnife);
    EXPECT_EQ(ClaimPlain(), 100);
    EXPECT_EQ(Read(kReward), "100");
    EXPECT_EQ(log.Count("[Firebase] event start_quendle_iq_test"), 1);
    EXPECT_EQ(log.Count("[Firebase] event win_quendle_iq_test"), 1);

    Next();
    AwaitQuestion();
    EXPECT_EQ(Read(kPoints), "0/12");
    Win(12);
    const int coins = ClaimMultiplied();
    // These are 1.5, 2 and 3 times the plain reward of 100.
    EXPECT_THAT(coins, testing::AnyOf(150, 200, 300));
    player->Wait(4);
    EXPECT_EQ(Read(kReward), std::to_string(coins));
    EXPECT_EQ(Read("PopupWinQuendleClone.coinDisplayer.textAmount"), std::to_string(Coins()));
    GoHome("PopupWinQuendleClone.buttonHome");
  });

  Enter(kQuiz);
  AwaitQuestion();
  EXPECT_EQ(Read(kPoints), "0/15");
  EXPECT_EQ(GetMiniGameNumberWin(MiniGameId::quendle_iq_test), 2);
}

TEST_F(IqPlay, ButtonsPressedDuringAPendingAdPayNothingMore) {
  Enter(kQuiz);
  Win();
  const int before = Coins();
  // The script has no Reward step, so the advertisement closes without paying and the coins must
  // stay as they were.
  SetRewardedAd("[Displayed, Card, Closed]");
  player->Tap(kMultiply);
  player->Wait(6);
  EXPECT_EQ(Coins(), before);
  std::set<std::string> offers;
  // Twenty looks, 0.1 seconds apart, gather the offers that the running meter shows. The set drops
  // repeats and sorts them, so the comparison below needs exactly these three.
  for (int look = 0; look < 20; ++look, player->Wait(0.1)) offers.insert(Read(kReward));
  EXPECT_THAT(offers, testing::ElementsAre("150", "200", "300")) << "A skipped advertisement restarts the meter.";

  SetRewardedAd("[2, Displayed, Card, Reward, Closed]");
  player->Tap(kMultiply);
  // The offer read after the tap is the one that must be paid. If one of the presses below paid as
  // well, the coins would grow by more than this.
  const std::string offer = Read(kReward);
  // Past the overlay of the advertisements, which would stop the pointer.
  for (const char* button : {kNoThanks, kMultiply, kNoThanks}) {
    Target(button).ActiveObjects().at(0)->GetComponent<Button>()->onClick.Invoke();
  }
  player->Wait(10);
  EXPECT_EQ(std::to_string(Coins() - before), offer);
}

TEST_F(IqPlay, TheFifthMistakeLosesAndRevivesKeepThePoints) {
  Enter(kQuiz);
  // Four mistakes and eight points leave the game one short of both the loss at five and the win
  // at nine, so the next mistake decides it.
  Answer(false, 4);
  Answer(true, 8);
  Answer(false);
  player->UntilVisible(kRevive);
  EXPECT_FALSE(PlayDriver::IsVisible("PopupLoseQuendleClone.buttonNothanks"));
  EXPECT_EQ(GetMiniGameNumberLose(MiniGameId::quendle_iq_test), 1);

  // Each revival clears the mistakes and keeps the points. The five mistakes at the end of a round
  // lose the game again, which gives the second round something to revive and the replay below a
  // lost game to start from.
  for (int revive = 0; revive < 2; ++revive) {
    Revive();
    player->Wait(4);
    EXPECT_FALSE(PlayDriver::IsVisible(kCentreText)) << "A revived game has no introduction.";
    EXPECT_EQ(Read(kPoints), "8/9");
    EXPECT_EQ(Read(kMistakes), "0/5");
    Answer(false, 5);
  }

  Replay();
  player->UntilVisible(kCentreText);
  AwaitQuestion();
  EXPECT_EQ(Read(kPoints), "0/9");
}

TEST_F(IqPlay, FiveTimeOutsLose) {
  Enter(kQuiz);
  for (int mistake = 1; mistake <= 5; ++mistake) {
    const QuendleQuestionRow& row = AwaitQuestion();
    EXPECT_EQ(SecondsLeft(), row.questionTime);
    // With 0.1 seconds to go the clock still shows 1, as it counts started seconds. The next wait
    // goes 0.6 seconds past the end.
    player->Wait(row.questionTime - 0.1);
    EXPECT_EQ(Read(kClock), "00:01");
    player->Wait(0.7);
    // This tap on the right answer comes too late: it must neither show the mark nor score, and
    // the points are still 0 at the end. The fifth time-out has already lost the game, so there is
    // no tap then.
    if (mistake < 5) player->Tap(AnswerButton(row.answerCorrect));
    EXPECT_FALSE(PlayDriver::IsVisible(AnswerButton(row.answerCorrect) + "/Right"));
    EXPECT_EQ(Read(kMistakes), fmt::format("{}/5", mistake));
  }
  EXPECT_EQ(Read(kCentreText), "你输了");
  EXPECT_EQ(Read(kPoints), "0/9");
  player->Tap("PopupLoseQuendleClone.buttonNothanks");
  GoHome("PopupLoseQuendleClone.buttonHome");
}

TEST_F(IqPlay, ACountdownEndsWithItsQuestion) {
  Enter(kQuiz);
  // The last round runs without a pause again, to show that the paused one leaves no countdown
  // behind.
  for (const bool paused : {false, true, false}) {
    const QuendleQuestionRow& row = AwaitQuestion();
    EXPECT_EQ(SecondsLeft(), row.questionTime);
    // Two ticks have passed by now, so a question of 45 seconds stops at 43. The wait after the
    // tap runs beyond the moment of the third tick, which must not come.
    player->Wait(2.5);
    player->Tap(AnswerButton(row.answerCorrect));
    // After a pause, the next tick and the next question fall due in the same frame.
    player->SetPaused(paused);
    player->Wait(0.8);
    EXPECT_EQ(SecondsLeft(), row.questionTime - 2);
    player->Wait(1);
    player->SetPaused(false);
  }
}

TEST_F(IqPlay, AnswersFollowTheirQuestionInRowsOrColumns) {
  Launch();
  // Rewriting every row before the quiz is entered makes the test independent of which questions
  // are drawn. The visible text has 20 + 1 + 19 = 40 characters, with a colour tag in the middle.
  for (const auto& row : QuendleQuestionTable::Rows()) {
    row->questionBranch = QuestionBranch::logic;
    row->questionType = QuestionTypes::Doc;
    row->questionContent = std::string(20, 'a') + " <color=lamp>" + std::string(19, 'b') + "</color>";
    row->answers = {"1", "2", "", "4"};
    row->answerCorrect = 1;
  }
  player->Tap("PopupGDPRManager.buttonAccept");
  player->Tap("MainMenuManager.buttonPlay");
  EnterFromCharacterChoice(kQuiz);
  // Measures the time from the call until the first answer shows. The extra 0.3 seconds let the
  // buttons pop in before their places are compared, and are taken off the result.
  const auto secondsToAnswers = [&] {
    const double start = Time::RealNow();
    player->UntilVisible(AnswerButton(1));
    player->Wait(0.3);
    return Time::RealNow() - start - 0.3;
  };
  const auto offset = [](int id) {
    return PlayDriver::PointOf(AnswerButton(id)) - PlayDriver::PointOf(AnswerButton(1));
  };

  player->UntilVisible(kCentreText);
  player->UntilGone(kCentreText);
  player->Wait(1.5);
  EXPECT_EQ(Read("QuestionUI.questContentText"), "LOGIC");
  EXPECT_NEAR(secondsToAnswers(), 3.5, 0.1);
  // The empty third answer gets no button.
  EXPECT_EQ(AnswersShown(), 3);
  EXPECT_GT(offset(2).x, 100);

  // The question on screen is still answered by button 1; the five answers are for the one that
  // follows.
  for (const auto& row : QuendleQuestionTable::Rows()) row->answers = {"1", "2", "3", "4", "5"};
  player->Tap(AnswerButton(1));
  // Without this the old button would still be visible and the measurement would end at once.
  player->UntilGone(AnswerButton(1));
  EXPECT_NEAR(secondsToAnswers(), 4, 0.1) << "The same branch is not announced again.";
  // Five answers run in columns: the third stands in the column of the first, and the fourth is
  // level with the first.
  EXPECT_NEAR(offset(3).x, 0, 1);
  EXPECT_NEAR(offset(4).y, 0, 1);
}

TEST_F(IqPlay, TwoMistakesInARowTurnTheRoomRedUntilARightAnswer) {
  Enter(kQuiz);
  Answer(false);
  // The right answer between the mistakes starts the count again, so the next mistake is the first
  // in a row and the room keeps its colour.
  Answer(true);
  Answer(false);
  EXPECT_FALSE(IsRed());
  Answer(false);
  EXPECT_TRUE(IsRed());
  Answer(true);
  player->Wait(3.1);
  EXPECT_FALSE(IsRed());
}

TEST_F(IqPlay, AWinEndsTheScareAtOnce) {
  Enter(kQuiz);
  Answer(true, 8);
  Answer(false, 2);
  // The ninth point wins. Unlike a right answer in mid-game, which is given 3.1 seconds above, it
  // must clear the red room without a wait.
  Answer(true);
  EXPECT_FALSE(IsRed());
  player->Tap(kKnife);
  player->UntilVisible(kMultiply);
  EXPECT_FALSE(PlayDriver::IsVisible("Teacher/Quendle"));
}

TEST_F(IqPlay, TheBusiestFrameTakesFewDrawCalls) {
  Enter(kQuiz);
  // Two mistakes in a row bring on the red room with its camera effect, which is then drawn
  // together with the next question and its answers.
  Answer(false, 2);
  AwaitQuestion();
  Offscreen::Capture();
  EXPECT_LE(Offscreen::DrawCalls(), 40);
}

TEST_F(IqPlay, TheBackButtonLeavesTheHubUsable) {
  Enter(kQuiz);
  player->Wait(2.8);  // The introduction blocks input while the curtain is closing.
  GoHome();
  // The instance is static and has to be empty once the scene is left, because AwaitQuestion goes
  // through it in the next game.
  EXPECT_FALSE(QuendleIQTest::UI::QuendleIQManager::instance);

  EnterFromCharacterChoice(kQuiz);
  Answer(true);
  player->Wait(0.8);  // As does the next question.
  GoHome();

  EnterFromCharacterChoice(kQuiz);
  AwaitQuestion();
  EXPECT_EQ(Read(kPoints), "0/9");
}

TEST_F(IqPlay, AListHasItsShareOfEachDifficultyInTheOrderOfBranches) {
  Launch();
  for (const auto& [count, shares] : {std::pair{14, std::array{7, 4, 3}}, {9, {6, 2, 1}}}) {
    const auto list = QuendleIQResource::Instance()->QuestionRowList(count);
    std::array<int, 3> found{};
    // The set removes repeats, so a question listed twice would leave the shares short of the
    // count: 7 + 4 + 3 = 14 and 6 + 2 + 1 = 9 need all different questions.
    for (const Question& row : std::set(list.begin(), list.end())) {
      ++found.at(static_cast<int>(row->questionDifficulty));
    }
    EXPECT_EQ(found, shares);
    // Pairs compare by branch first and by difficulty within the same branch.
    EXPECT_TRUE(std::ranges::is_sorted(
        list, {}, [](const Question& row) { return std::pair(row->questionBranch, row->questionDifficulty); }));
  }
}

TEST_F(IqPlay, HelpThatComesAfterItsQuestionGoesToTheNextOne) {
  Enter(kQuiz);
  Answer(true);
  player->Tap("Help Time");  // The answers are still there, but the question is over.
  const QuendleQuestionRow& second = AwaitQuestion();
  EXPECT_EQ(SecondsLeft(), second.questionTime + 10);

  // This uses up the one hint in stock, so the second hint has to be paid for. It is asked for in
  // the last second, and its reward arrives when the question has already timed out.
  player->Tap("Help Hint");
  player->Until("the last second", [] { return SecondsLeft() == 1; });
  SetRewardedAd("[2.5, Displayed, Card, Reward, Closed]");
  player->Tap("Help Hint");
  player->Until("the time is up", [] { return Read(kMistakes) == "1/5"; }, 3);
  const int correct = AwaitQuestion().answerCorrect;
  EXPECT_TRUE(PlayDriver::IsVisible(AnswerButton(correct) + "/Hint"));

  player->Tap(AnswerButton(correct));
  // The hint belongs to one question only and must be gone from the one after it.
  AwaitQuestion();
  EXPECT_FALSE(PlayDriver::IsVisible("AnswerButton.hintImage"));
}

TEST_F(IqPlay, HelpThatTheStoreCannotPayForKeepsTheCoinsAndSaysSo) {
  AllowError("refused by the save store");
  Enter(kQuiz);
  Quendle::QuendleDI::MinusitemAmount(QuendleItemEnum::IqHint);  // A new player owns one.
  const int price = Quendle::QuendleResource::Instance()->PriceOf(QuendleItemEnum::IqHint);
  // Leaves exactly the price of one hint, so a single lost coin would make the second attempt
  // below fail.
  GiveCoins(price - Coins());
  const int correct = AwaitQuestion().answerCorrect;
  // As in a save folder whose node id counter is spent: the day's first spending cannot be recorded.
  const std::int64_t ids = SaveGame::Default().NodeIdSeq();
  SaveGame::Default().SetNodeIdSeq(std::numeric_limits<std::int64_t>::max());
  player->Tap("Help Hint");
  // Restored straight after the tap, so that the same purchase can succeed later in the test.
  SaveGame::Default().SetNodeIdSeq(ids);
  EXPECT_TRUE(PlayDriver::Shows(std::string(DataSystem::Money::Purchase::kRefusedText)));
  EXPECT_EQ(Coins(), price);
  player->Wait(0.5);
  EXPECT_FALSE(PlayDriver::IsVisible(AnswerButton(correct) + "/Hint"));

  player->Tap("Help Hint");
  player->Wait(0.5);
  EXPECT_TRUE(PlayDriver::IsVisible(AnswerButton(correct) + "/Hint"));
  EXPECT_EQ(Coins(), 0);
}

struct HelpItem {
  QuendleItemEnum item;
  std::string button;
};

class IqHelpPlay : public IqPlay, public testing::WithParamInterface<HelpItem> {
 protected:
  /// Taps the item during a new question, answers that, and tells whether the item helped.
  bool Use() {
    const QuendleQuestionRow& row = AwaitQuestion();
    const int answers = AnswersShown();
    player->Tap(GetParam().button);
    player->Wait(3);
    bool helped = PlayDriver::IsVisible(AnswerButton(row.answerCorrect) + "/Hint");
    // Ten seconds are added and three have passed, which leaves at least 7 more than the question
    // began with; without help it would be 3 fewer.
    if (GetParam().item == QuendleItemEnum::IqTime) helped = SecondsLeft() >= row.questionTime + 7;
    // Half of the answers go, rounded down: 4 leave 2, and 5 leave 3.
    if (GetParam().item == QuendleItemEnum::IqLessAnswer) helped = AnswersShown() == answers - answers / 2;
    player->Tap(AnswerButton(row.answerCorrect));
    return helped;
  }

  static bool Offers(const std::string& mark) { return PlayDriver::IsVisible(GetParam().button + "/" + mark); }
};

TEST_P(IqHelpPlay, IsPaidByStockThenCoinsThenAnAdvertisement) {
  Enter(kQuiz);
  const int price = Quendle::QuendleResource::Instance()->PriceOf(GetParam().item);
  // Enough for one purchase and one coin short of a second. With a price of 50 the player has 99,
  // then 49 after buying, and the single coin given at the end makes 50 again.
  GiveCoins(2 * price - 1 - Coins());
  EXPECT_EQ(Read(GetParam().button + "/Amount/Number"), "1");
  EXPECT_TRUE(Use());
  EXPECT_EQ(Coins(), 2 * price - 1);

  EXPECT_EQ(Read(GetParam().button + "/Price/Number"), std::to_string(price));
  EXPECT_TRUE(Use());
  EXPECT_EQ(Coins(), price - 1);

  EXPECT_TRUE(Offers("Video") && !Offers("Price") && !Offers("Amount"));
  EXPECT_TRUE(Use());
  // An advertisement that is closed without a reward must not give the help.
  SetRewardedAd("[Displayed, Card, Closed]");
  EXPECT_FALSE(Use());

  GiveCoins(1);
  EXPECT_TRUE(Offers("Price"));
  EXPECT_TRUE(Use());
  EXPECT_EQ(Coins(), 0);
}

INSTANTIATE_TEST_SUITE_P(Items, IqHelpPlay,
                         testing::Values(HelpItem{QuendleItemEnum::IqHint, "Help Hint"},
                                         HelpItem{QuendleItemEnum::IqTime, "Help Time"},
                                         HelpItem{QuendleItemEnum::IqLessAnswer, "Help Less Answer"}),
                         [](const auto& info) { return EnumName(info.param.item); });

using IqLookPlay = OnScreen<IqPlay>;

TEST_P(IqLookPlay, EveryPhaseFits) {
  Enter(kQuiz);
  LookAfter(2, "01_greeting");
  LookAfter(5.5, "02_introduction");
  AwaitQuestion();
  player->Tap("Help Hint");
  LookAfter(0.6, "03_hint");
  // Two mistakes in a row bring on the scare. The eight right answers that follow stop one point
  // before the win, and the next one brings the knife.
  Answer(false, 2);
  LookAfter(0.6, "04_scare");
  Answer(true, 8);
  LookAfter(0.6, "05_right");
  Answer(true);
  LookAfter(2, "06_knife");
  player->Tap(kKnife);
  LookAfter(0.25, "07_throw");
  LookAfter(1, "08_fallen");
  LookAfter(5, "09_win");
  ClaimPlain();
  LookAfter(1, "10_claimed");
  Next();
  Answer(false, 5);
  LookAfter(3, "11_lost");
  player->UntilVisible("PopupLoseQuendleClone.buttonNothanks");
  LookAfter(0.5, "12_revive");
  player->Tap("PopupLoseQuendleClone.buttonNothanks");
  LookAfter(1, "13_replay");
}

INSTANTIATE_TEST_SUITE_P(Screens, IqLookPlay, kScreenShapes);

}  // namespace
}  // namespace rq
