/*
 * Plays the jigsaw game by pointer and checks what a level leaves behind: moves, coins, reports,
 * wins and losses. A test reaches a level through LaunchToLevel or EnterLevel, waits with
 * UntilDealt for the pieces, and finishes with Solve or WasteMovesDownTo; ExpectWin or ExpectLoss
 * then comes before the popup's buttons are tapped. Configure, AllowError and the screen options
 * are set ahead of the launch. The parameterised suite at the end takes one long run through win
 * and loss at three screen sizes.
 */
#include "economy/player/tracking_di.h"
#include "engine/assets/asset_files.h"
#include "engine/host/screen.h"
#include "engine/render/offscreen.h"
#include "games/rovat/common/mode_di.h"
#include "games/rovat/jigsaw/rovat_jigsaw_level_table.h"
#include "play/jigsaw_play.h"

namespace rq {
namespace {

using RovatJigsaw::RovatJigsawModeDI;

TEST_F(JigsawPlay, EveryLevelIsSolvedAndKeptAfterARestart) {
  EarlierRun([&] {
    LaunchToHub();
    const int coins = Coins();
    OpenLevelChoice();
    player->Tap("Panel/Level 2");
    Wait(1);
    EXPECT_TRUE(PlayDriver::Shows("You need to complete the previous level to unlock this level"));
    player->Tap("Panel/Level 1");
    player->UntilScene(profile.sceneName);
    for (int level = 1; level <= 3; ++level) {
      SCOPED_TRACE(level);
      UntilDealt();
      // The grid has level + 2 pieces a side, so the three levels deal 9, 16 and 25.
      EXPECT_EQ(Tray().size(), (level + 2) * (level + 2));
      // The tray must not keep the board's own order, or the deal was not shuffled.
      EXPECT_NE(Tray(), Board().GetAllPiece());
      Solve();
      // std::stoi stops at the slash, so this reads the moves left. On level 1, 14 moves less 9
      // placements leave 5.
      EXPECT_EQ(std::stoi(Moves()), 5) << "the moves to spare";
      ExpectWin(level);
      EXPECT_FALSE(PlayDriver::IsVisible("JigsawPiece"));
      EXPECT_TRUE(PlayDriver::IsVisible("Answer Image"));
      EXPECT_EQ(Reports("start", level), 1);
      EXPECT_EQ(Coins(), coins + 10 * level);
      TapNext();
    }
    // The balance crosses the restart as text, through Remember here and Recall below.
    Remember("coins", std::to_string(Coins()));
  });

  LaunchToHub();
  EXPECT_EQ(std::to_string(Coins()), Recall("coins"));
  EXPECT_EQ(DataSystem::TrackingDI::GetMiniGameNumberWin(MiniGameId::rovat_jigsaw), 3);
  // Three completed levels unlock the fourth, and level 3 must still open for another game.
  EXPECT_EQ(RovatJigsawModeDI::MaxLevelCanPlay(), 4);
  EnterLevel(3);
}

TEST_F(JigsawPlay, MovesRunOutThroughTheScareToReplayAndToHome) {
  LaunchToLevel(1);
  const int coins = Coins();
  UntilDealt();
  WasteMovesDownTo(0);
  EXPECT_EQ(Moves(), "0/14");
  EXPECT_TRUE(PlayDriver::Shows("Out of moves!"));
  // Wasting the moves has taken one of the 9 pieces out of the tray. With none left, this attempt
  // must leave the other 8 there.
  Place(Tray().front());
  EXPECT_EQ(Tray().size(), 8) << "nothing can be moved any more";
  player->UntilVisible("Jump Scare/Character");
  ExpectLoss(1);
  TapReplay();

  UntilDealt();
  EXPECT_EQ(Moves(), "14/14");
  WasteMovesDownTo(0);
  ExpectLoss(1);
  TapHome();
  // The loss before the replay and the one after it both count, while the level stays uncompleted
  // and the balance unchanged.
  EXPECT_EQ(DataSystem::TrackingDI::GetMiniGameNumberLose(MiniGameId::rovat_jigsaw), 2);
  EXPECT_FALSE(RovatJigsawModeDI::IsLevelCompleted(1));
  EXPECT_EQ(Coins(), coins);
}

TEST_F(JigsawPlay, TheLastMoveCanWinAndAWatchedAdvertisementMultipliesTheCoins) {
  LaunchToLevel(1);
  UntilDealt();
  player->Tap("Button Add Move");
  EXPECT_EQ(Moves(), "19/19");
  const Piece stray = Board().GridPiece()[2][2];
  // Ten drops swing one piece between two cells and cost ten moves. Placing it properly is the
  // eleventh and the other 8 pieces take the rest: 11 + 8 = 19, so the winning move is also the
  // last.
  for (int move = 0; move < 10; ++move) Drop(stray, PixelOf({move % 2, 0}));
  Place(stray);
  Solve();
  EXPECT_EQ(Moves(), "0/19");
  UntilState("pre_win");
  player->SetPaused(true);
  player->SetPaused(false);
  ExpectWin(1);
  EXPECT_EQ(Coins(), 10) << "the pause settles the win, and nothing settles it again";

  const int coins = Coins();
  // Waiting for 20 and then 30 shows that the meter moves. The claim must pay what it offers at
  // the tap, 3 times the 10 coins of the win, on top of the 10 already paid.
  player->Until("the meter at x2", [] { return Offer() == "20"; });
  player->Until("the meter at x3", [] { return Offer() == "30"; });
  WatchAd(kClaim, "Content/Button Home");
  EXPECT_EQ(Coins(), coins + 30);
  EXPECT_GE(log.Count("rovat_jigsaw_mode_multi_coin"), 1);
  TapHome();
}

TEST_F(JigsawPlay, AFailedAdvertisementPaysNothingAndLeavesTheOffer) {
  Configure(kAdsFail);
  AllowError("rewarded ads show failed");
  LaunchToLevel(1);
  UntilDealt();
  Solve();
  ExpectWin(1);
  const int coins = Coins();
  // The claim button is also what must be there afterwards, because a failed show leaves the offer
  // open.
  WatchAd(kClaim, kClaim);
  EXPECT_EQ(Coins(), coins);
}

TEST_F(JigsawPlay, BackLeavesEveryPhaseWithTheHubTakingInput) {
  LaunchToLevel(1);
  TapBack();  // During the first look.

  EnterLevel(1);
  UntilState("playing");
  TapBack();  // While the pieces fly to the tray.

  EnterLevel(1);
  UntilDealt();
  Solve();
  UntilState("pre_win");
  TapBack();  // While they pop, which must not cost the win.
  EXPECT_TRUE(RovatJigsawModeDI::IsLevelCompleted(1));
  EXPECT_EQ(Coins(), 10);

  // The win's input block begins behind the closing curtain, and ends with the scene.
  EnterLevel(1);
  UntilDealt();
  Solve();
  Wait(1);
  TapBack();
  // Level 1 was won a second time, and a repeated win pays its 10 coins again.
  EXPECT_EQ(Coins(), 20);
  EXPECT_EQ(Reports("win", 1), 2);
  OpenLevelChoice();
}

TEST_F(JigsawPlay, ALevelWithoutARowCanStillBeLeft) {
  AllowError("Cannot find row with id: 1");
  LaunchToHub();
  // The table is emptied after the hub is up and before the level asks for its row.
  RovatJigsaw::RovatJigsawLevelTable::SetListRow({});
  EnterLevel(1);
  Wait(5);
  Look("no_row");
  // Five seconds have passed, so a count of one also shows that the error is not repeated frame by
  // frame.
  EXPECT_EQ(log.Count("Cannot find row with id: 1"), 1);
  EXPECT_FALSE(PlayDriver::IsVisible("Playing UI"));
  TapBack();
}

TEST_F(JigsawPlay, NoFrameOfPlayWaitsForAFile) {
  LaunchToLevel(1);
  // Counting starts once the level is loaded, so whatever dealing, solving, winning or the
  // advertisement reads from then on fails the test.
  const int read = AssetFiles::FilesRead();
  UntilDealt();
  Solve();
  ExpectWin(1);
  WatchAd(kClaim, "Popup Win/Content/Button Next");
  EXPECT_EQ(AssetFiles::FilesRead(), read) << "while winning";

  TapNext();
  // Loading the next level may read files, so the count is taken afresh before the losing half.
  const int reloaded = AssetFiles::FilesRead();
  UntilDealt();
  WasteMovesDownTo(0);
  ExpectLoss(2);
  EXPECT_EQ(AssetFiles::FilesRead(), reloaded) << "while losing";
}

TEST_F(JigsawPlay, PlayGoesOnAfterAPauseInMidDragAndAChangeOfTheWindowsShape) {
  LaunchToLevel(1);
  UntilDealt();
  EXPECT_FLOAT_EQ(Find("Tray")->transform.LocalScale().x, 0.75F);
  const Piece piece = Tray().front();
  Lift(piece);
  player->Move(PixelOf(piece->correctPosInGrid));
  player->SetPaused(true);
  // The pointer goes up while the game is paused in mid-drag. Solve below works only if the lifted
  // piece can still be played.
  player->Release();
  player->SetPaused(false);

  Screen::SetSize(540, 1260);
  Wait(0.1);
  // Offsets are in cells from the cell's centre, so -0.75 lies a quarter of a cell beyond the left
  // edge of the first column.
  EXPECT_GT(PixelOf({0, 0}, {-0.75F, 0}).x, 0) << "the frame is in view";
  EXPECT_LT(glm::distance(PlayDriver::PointOf("Tray"), PlayDriver::PointOf("Tray Point")), 1);
  Solve();
  ExpectWin(1);
}

/// The mean difference of two looks, per channel, from 0 to 255.
float Difference(const std::vector<Pixel>& one, const std::vector<Pixel>& other) {
  // Both lists need the same length and at least one pixel. One pixel that differs by 10, 20 and
  // 30 gives 60 / 3 = 20.
  int sum = 0;
  for (size_t k = 0; k < one.size(); ++k) {
    sum += std::abs(one[k].r - other[k].r) + std::abs(one[k].g - other[k].g) + std::abs(one[k].b - other[k].b);
  }
  return static_cast<float>(sum) / static_cast<float>(3 * one.size());
}

TEST_F(JigsawPlay, EveryPieceOfEachPictureCanBeToldFromTheOthers) {
  constexpr int kSide = 8;
  constexpr float kLeastDifference = 16;  // Of 0 to 255. The closest two of the pictures now differ by about 36.
  LaunchToHub();
  // Completing levels 1 and 2 unlocks 2 and 3, so that each picture can be entered from the hub.
  for (int level = 1; level <= 2; ++level) profile.SetLevelCompleted(level);
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    EnterLevel(level);
    Wait(0.5);
    for (const Piece piece : Board().GetAllPiece()) piece->Object().SetActive(false);
    Board().SetActiveAnswerImage(true);
    Step();
    const Snapshot picture = Offscreen::Capture();

    // What a player sees of each cell of the whole picture: a grid of points within its inner 80 %.
    std::vector<std::pair<Cell, std::vector<Pixel>>> looks;
    for (const Piece piece : Board().GetAllPiece()) {
      auto& [cell, seen] = looks.emplace_back(piece->correctPosInGrid, std::vector<Pixel>());
      for (int i = 0; i < kSide; ++i) {
        for (int j = 0; j < kSide; ++j) {
          // The index 0 to 7 becomes -0.4 to 0.4 of a cell, which keeps the samples off the
          // borders between pieces.
          const Vec2 pixel = PixelOf(cell, (Vec2(i, j) / static_cast<float>(kSide - 1) - 0.5F) * 0.8F);
          seen.push_back(picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
        }
      }
    }
    for (size_t one = 0; one < looks.size(); ++one) {
      // Starting after the first index compares each pair once and no cell with itself: 36 pairs
      // for 9 cells.
      for (size_t other = one + 1; other < looks.size(); ++other) {
        EXPECT_GE(Difference(looks[one].second, looks[other].second), kLeastDifference)
            << fmt::format("the cells ({}, {}) and ({}, {})", looks[one].first.x, looks[one].first.y,
                           looks[other].first.x, looks[other].first.y);
      }
    }
    TapBack();
  }
}

class JigsawShapes : public JigsawPlay, public testing::WithParamInterface<std::tuple<int, int, int>> {};

TEST_P(JigsawShapes, EveryPhaseFitsTheScreen) {
  int level = 0;
  // The tie writes straight into the options, which must happen before the launch that uses them.
  std::tie(options.width, options.height, level) = GetParam();
  LaunchToLevel(level);
  Wait(0.8);
  EXPECT_TRUE(PlayDriver::CanTap("Button Back")) << "the curtain is in the way of the first look";
  Look("1_first_look");
  UntilDealt();
  Look("2_hint");
  // Integer division rounds the half down: of 9 pieces, 5 are placed and 4 stay in the tray.
  while (Tray().size() > Board().GetAllPiece().size() / 2) {
    Place(Tray().front());
    Wait(0.15);
  }
  Look("3_half");
  // The capture draws the half-solved board, so the count of draw calls below belongs to that
  // picture.
  Offscreen::Capture();
  EXPECT_LE(Offscreen::DrawCalls(), 40);
  Solve();
  Wait(0.6);
  Look("4_solved");
  ExpectWin(level);
  Look("5_win");
  TapNext();
  UntilDealt();
  WasteMovesDownTo(0);
  Wait(0.5);
  Look("6_out_of_moves");
  Wait(4);
  Look("7_scare");
  // TapNext has changed the level, so the loss is checked against the one now selected and not the
  // parameter.
  ExpectLoss(RovatJigsawModeDI::levelSelected);
  Look("8_lose");
}

INSTANTIATE_TEST_SUITE_P(Screens, JigsawShapes,
                         testing::Values(std::tuple(720, 960, 1), std::tuple(540, 1260, 2), std::tuple(540, 960, 3)));

}  // namespace
}  // namespace rq
