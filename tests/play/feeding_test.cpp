/*
 * Plays the feeding game through its screen and checks what a player would see: coins, counters,
 * hints and toasts. A test launches a level, waits for Rovat's request, satisfies or displeases
 * him or gets in the way, and then reads the score, the stock and the log. Tests that need a
 * certain kind of request play on until it is open, since its turn is not fixed. Where something
 * must survive a restart, EarlierRun plays one run and the rest of the test checks what the next
 * one finds.
 */
#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "base/file_system.h"
#include "economy/money/money_di.h"
#include "economy/money/purchase.h"
#include "economy/player/setting_di.h"
#include "engine/assets/asset_files.h"
#include "engine/gui/rect_transform.h"
#include "games/rovat/common/mode_base.h"
#include "games/rovat/feeding/food.h"
#include "games/rovat/feeding/rovat_food_table.h"
#include "games/rovat/feeding/rovat_mission_item_table.h"
#include "play/feeding_play.h"
#include "savegame/save_game.h"
#include "savegame/storage/save_status.h"
#include "ui/toasts/toast_multiple.h"

namespace rq {
namespace {

using Norvo::WindowSystem::Window;
using RovatFeeding::RovatFoodTable;
using RovatFeeding::RovatFoodType;

// A place that does nothing with a food: one dropped here goes back to its dish. A flashlight
// dropped here still works.
constexpr const char* kBareWall = "Garlic";

class Feeding : public FeedingPlay {
 protected:
  /// Missions cost a little more than they pay, so playing them over and over takes savings.
  static void GiveSavings() { DataSystem::Money::MoneyDI::Coin().Plus(1000); }

  // At level 3 all five kinds of request can come, and winning it leads to level 3 again.
  void LaunchToMissions() {
    LaunchToLevel(3);
    GiveSavings();
  }

  // Only the hands for foods and items count. Those at the shop and blender buttons have names of
  // their own and are checked separately.
  static bool ShowsHand() { return PlayDriver::IsVisible("Hand Food") || PlayDriver::IsVisible("Hand Item"); }
  static size_t FoodCount() { return Scenes::FindAll<RovatFeeding::Food>().size(); }

  /// Plays until each kind of request has come that often, and counts how often a hand came with it.
  std::map<Kind, int> CountHands(int times) {
    std::map<Kind, int> requests;
    // A kind that never brought a hand gets no entry, so an empty result means that no hand was
    // seen at all.
    std::map<Kind, int> hands;
    const auto isRare = [&](const auto& entry) { return entry.second < times; };
    // Kinds not met yet have no entry for any_of to look at, so the size is checked as well. With
    // times = 2, counts of Plain 4 and Mixed 2 do not end the loop, because three kinds are still
    // missing.
    while (requests.size() < kKinds || std::ranges::any_of(requests, isRare)) {
      // He is full, so the level is won and the requests go on in the next one.
      if (!AwaitRequest()) {
        TapNext();
        continue;
      }
      player->Wait(1);
      ++requests[KindOfRequest()];
      if (ShowsHand()) ++hands[KindOfRequest()];
      Satisfy();
      // A hand that outlasted its request would be counted for the next one too.
      EXPECT_FALSE(ShowsHand());
    }
    return hands;
  }
};

TEST_F(Feeding, AllThreeLevelsAreWonOnTheirOwnCoins) {
  LaunchToLevel(1);
  std::set<Kind> met;
  for (int level = 1; level <= 3; ++level) {
    // Five meals pay 10 coins each and the win adds nothing: 0, 50 and 100 on entering the levels.
    // It is read before level 3 asks for items that cost money.
    EXPECT_EQ(Coins(), (level - 1) * 50);
    while (AwaitRequest()) {
      met.insert(KindOfRequest());
      Satisfy();
    }
    EXPECT_EQ(Score(), "5/5 0/5");
    // The set grows across the levels: one kind after level 1, two after level 2. Which kinds five
    // meals at level 3 bring is not certain, so nothing is expected there.
    if (level < 3) EXPECT_EQ(met.size(), level);
    player->Wait(1.2);
    EXPECT_TRUE(PlayDriver::Shows("谢谢，我饱了"));
    ExpectWin(level);
    Look(fmt::format("win_{}", level));
    TapNext();
  }
  EXPECT_TRUE(PlayDriver::Shows("Level: 3"));
  GiveSavings();
  for (const Kind kind : {Kind::Dark, Kind::Bagged, Kind::Candy}) {
    PlayUntil(kind);
    Satisfy();
    // How often he has eaten depends on the requests passed on the way, so only the counter of
    // wrong foods can be foretold.
    EXPECT_TRUE(Score().ends_with("0/5"));
  }
  EXPECT_EQ(log.Count("Vibrator"), 0);
}

TEST_F(Feeding, FiveWrongFoodsLoseEvenAfterFourRightOnes) {
  LaunchToLevel(1);
  // Four right and four wrong foods leave both counters one short of five, so the next food
  // decides the round.
  for (int round = 0; round < 4; ++round) {
    AwaitRequest();
    Satisfy();
    AwaitRequest();
    Displease();
  }
  EXPECT_EQ(Score(), "4/5 4/5");
  EXPECT_EQ(log.Count("Vibrator"), 4);

  // With haptics off, the fifth wrong food must not add to the four vibrations logged so far.
  DataSystem::Setting::SettingDI::SetHaptic(false);
  AwaitRequest();
  // Displease would wait until the food is thrown away, but the refusal has to be seen while it
  // happens.
  player->Drag(Dish(WishedDishes(false).at(0)), kRovat);
  player->Wait(1.2);
  EXPECT_TRUE(PlayDriver::Shows("我不想吃"));
  Look("refused");
  player->Tap("Button Shop");
  player->UntilVisible("Jump Scare/Character");
  EXPECT_FALSE(PlayDriver::IsVisible("Offers")) << "The shop hides the scare";
  ExpectLoss(1);
  Look("lose");
  EXPECT_EQ(log.Count("Vibrator"), 4);
  // The four meals at 10 coins stay paid after the loss.
  EXPECT_EQ(Coins(), 40);
  EXPECT_FALSE(profile.IsLevelCompleted(1));

  TapReplay();
  EXPECT_EQ(Score(), "0/5 0/5");
}

TEST_F(Feeding, AMealThatIsInterruptedIsPaidOnceAndStillWins) {
  LaunchToLevel(1);
  for (int meal = 1; meal <= 5; ++meal) {
    AwaitRequest();
    // Before meal 3, for example, there must be exactly 20 coins. A pause that made a meal pay
    // twice, or not at all, would show here.
    EXPECT_EQ(Coins(), 10 * (meal - 1));
    player->Drag(Dish(WishedDishes().at(0)), kRovat);
    // The last meal is left by the back button while it is still going on, so neither its pay nor
    // the win may depend on staying to the end.
    if (meal == 5) break;
    player->SetPaused(true);
    player->SetPaused(false);
    player->Wait(1.5);
  }
  TapBack();
  EXPECT_EQ(Coins(), 50);
  EXPECT_TRUE(profile.IsLevelCompleted(1));
  EXPECT_EQ(Reports("win", 1), 1);
}

TEST_F(Feeding, NoHandAsksForWhatIsAlreadyDone) {
  LaunchToMissions();
  AwaitRequest();
  Buy(Flashlight);
  // The flashlight has to be owned before the dark request opens, so one that is open already is
  // got rid of. Displease does that without using the flashlight up.
  while (KindOfRequest() == Kind::Dark) {
    Displease();
    AwaitRequest();
  }
  PlayUntil(Kind::Dark);
  Drop(Flashlight, kBareWall);
  player->Wait(2);
  EXPECT_FALSE(ShowsHand());

  Find("Hand Click Shop")->SetActive(true);  // As an earlier request may have left it.
  Buy(Candy);
  EXPECT_FALSE(PlayDriver::IsVisible("Hand Click Shop"));
}

TEST_F(Feeding, EachLessonIsGivenOnceAndRemembered) {
  EarlierRun([&] {
    LaunchToLevel(1);
    GiveSavings();
    // Each kind comes at least twice below, yet only one of those times may bring a hand.
    const std::map<Kind, int> once{
        {Kind::Plain, 1}, {Kind::Mixed, 1}, {Kind::Dark, 1}, {Kind::Bagged, 1}, {Kind::Candy, 1}};
    EXPECT_EQ(CountHands(2), once);
  });
  LaunchToMissions();
  EXPECT_TRUE(CountHands(1).empty());
}

TEST_F(Feeding, TheHandLeadsThroughABlend) {
  LaunchToLevel(2);
  PlayUntil(Kind::Mixed);
  for (int left = 2; left > 0; --left) {
    player->UntilVisible("Hand Food");
    // The hand is matched to a dish by horizontal distance alone: the dish nearest in x is the one
    // it points at.
    const float handX = PlayDriver::PointOf("Hand Food").x;
    const auto distance = [&](int dish) { return std::abs(PlayDriver::PointOf(Dish(dish)).x - handX); };
    const int pointedAt = std::ranges::min({1, 2, 3, 4}, {}, distance);
    // In the second round the first food is already in the blender, so the hand must have moved on
    // to the other ingredient.
    ASSERT_EQ(std::ranges::count(WishedDishes(), pointedAt), 1);
    player->Drag(Dish(pointedAt), kBlender);
  }
  player->Wait(0.6);
  EXPECT_TRUE(PlayDriver::IsVisible("Hand Click Blender"));
  Look("blender_ready");
  // Both foods are in the blender by now, so no dish is named.
  Blend({});
  EXPECT_FALSE(PlayDriver::IsVisible("Hand Click Blender") || ShowsHand());
  Look("blended");
}

TEST_F(Feeding, SlipsOfTheFingerCostNothing) {
  LaunchToLevel(1);
  AwaitRequest();
  const Vec2 place = PlayDriver::PointOf("Dish 1/Holder/Food");
  player->Drag(Dish(1), kBareWall);
  EXPECT_EQ(PlayDriver::PointOf("Dish 1/Holder/Food"), place);
  for (const char* nothing : {kBareWall, kRovat, kBlender}) player->Tap(nothing);
  // No flashlight is owned, so a drop that counted would bring the toast about the missing item.
  // Let go over another slot, it must not count.
  Drop(Flashlight, Slot(Candy));
  player->Wait(0.2);
  EXPECT_TRUE(PlayDriver::CanTap("Button Back"));
  EXPECT_FALSE(PlayDriver::Shows("You don't have this item"));
  // Gives any late effect of the slips time to reach the counters or the dishes.
  player->Wait(3);
  EXPECT_EQ(Score(), "0/5 0/5");
  EXPECT_EQ(FoodCount(), 4);
}

TEST_F(Feeding, AWrongBlendSpoilsAndLeavingInOneIsHarmless) {
  LaunchToLevel(1);
  AwaitRequest();
  Blend({2, 3, 4});
  // The result lands on the first dish named, so dish 2 holds the spoiled food while 3 and 4 are
  // left empty.
  EXPECT_EQ(RovatFoodTable::RequireRow(Seen(2)).foodType, RovatFoodType::Spoiled);
  EXPECT_EQ(DishesShowing(""), (std::vector{3, 4}));

  // No tap gets through during a blend, so the way out is taken directly.
  player->Drag(Dish(1), kBlender);
  player->Tap(kBlender);
  player->Wait(0.3);
  Look("blending");
  Scenes::Find<Rovat::ModeBase>()->ButtonBack_OnClick();
  player->UntilScene("Main Menu");
  // Leaves time in the menu for whatever the abandoned blend might still set off, before a new
  // round shows that play goes on as usual.
  player->Wait(1.5);
  EnterLevel(1);
  AwaitRequest();
  Satisfy();
  TapBack();
}

TEST_F(Feeding, APurchaseThatTheStoreRefusesKeepsTheCoinsAndSaysSo) {
  AllowError("refused by the save store");
  const auto price = [] { return RovatFeeding::RovatMissionItemTable::GetPrice("food_34"); };
  EarlierRun([&] {
    LaunchToLevel(1);
    GiveSavings();
    Buy(Flashlight);  // So that only the candy, which he has never had, needs room in the store.
    // Read after the flashlight is paid for, so that any later difference is the price of the
    // candy alone.
    const int savings = Coins();
    // As in a save folder whose node id counter is spent, nothing new can be stored.
    const std::int64_t ids = SaveGame::Default().NodeIdSeq();
    // At the largest 64-bit value there is no next id to give out.
    SaveGame::Default().SetNodeIdSeq(std::numeric_limits<std::int64_t>::max());
    player->Tap("Button Shop");
    player->Wait(0.5);
    // Candy is 2 in the item enum, so this is the third active buy button. Buy would close the
    // shop before the message could be looked at.
    player->Tap(Target("Offer/Button Buy").ActiveObjects().at(Candy));
    // Put back before the checks, because the purchase further down needs a new id.
    SaveGame::Default().SetNodeIdSeq(ids);
    EXPECT_TRUE(PlayDriver::Shows(std::string(DataSystem::Money::Purchase::kRefusedText)));
    player->Wait(0.5);
    Look("purchase_refused");
    EXPECT_EQ(Coins(), savings);
    player->Tap("Button Close");
    player->UntilGone("Offers");
    EXPECT_EQ(Stock(Candy), 0);

    Buy(Candy);
    EXPECT_EQ(Coins(), savings - price());
    EXPECT_EQ(Stock(Candy), 1);
    // The local value ends with this lambda, so it is handed to the next run as text.
    Remember("savings", std::to_string(savings));
  });
  LaunchToLevel(1);
  EXPECT_EQ(Coins(), std::stoi(Recall("savings")) - price());
  EXPECT_EQ(Stock(Candy), 1);
}

TEST_F(Feeding, TheShopSellsForExactCoinsAndHintsOnlyUntilOpened) {
  EarlierRun([&] {
    LaunchToLevel(1);
    AwaitRequest();
    Drop(Scissor, kRovat);
    EXPECT_TRUE(PlayDriver::Shows("You don't have this item, please buy more in the shop"));
    EXPECT_FALSE(PlayDriver::IsVisible("Hand Click Shop")) << "Another lesson is running";
    Satisfy();
    Drop(Scissor, kRovat);
    EXPECT_TRUE(PlayDriver::IsVisible("Hand Click Shop"));
    player->Wait(0.4);
    Look("shop_hint");

    // One meal has paid 10 coins, too few for the candy and exactly the price of the scissors.
    Buy(Candy);
    EXPECT_TRUE(PlayDriver::Shows("Not enough coins"));
    EXPECT_FALSE(PlayDriver::IsVisible("Hand Click Shop"));
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(Stock(Candy), 0);
    Buy(Scissor);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Stock(Scissor), 1);
  });
  LaunchToLevel(1);
  AwaitRequest();
  EXPECT_EQ(Stock(Scissor), 1);
  Drop(Scissor, Dish(1));
  EXPECT_EQ(Stock(Scissor), 0) << "An item is spent even where it does nothing";
  Drop(Scissor, Dish(1));
  // The shop was opened in the earlier run, so the hint has to stay away in this one as well.
  EXPECT_FALSE(PlayDriver::IsVisible("Hand Click Shop"));
  EXPECT_EQ(Score(), "0/5 0/5");
}

TEST_F(Feeding, ABagIsRefusedAndDoesNotOutliveItsRequest) {
  LaunchToMissions();
  PlayUntil(Kind::Bagged);
  player->Drag(Dish(DishesShowing("bag").at(0)), kRovat);
  player->Wait(1.6);
  EXPECT_TRUE(PlayDriver::Shows("What do you think, you made me eat a Bag?"));
  Look("bag_refused");
  player->Wait(1.2);
  EXPECT_TRUE(Score().ends_with("1/5"));

  for (int round = 0; round < 3; ++round) {
    PlayUntil(Kind::Bagged);
    // Counted before the food is served, so a higher count afterwards means that the new request
    // is a bagged one too.
    const int bagMissions = log.Count("Mission Type: PackagedFood");
    Serve(DishesShowing([](const std::string& seen) { return seen != "bag"; }).at(0));
    if (!AwaitRequest()) continue;
    // Bags may be seen exactly when a new bagged mission was logged. If the count stays at 4 there
    // must be none; if it goes from 4 to 5 there must be at least one.
    EXPECT_EQ(DishesShowing("bag").empty(), log.Count("Mission Type: PackagedFood") == bagMissions);
  }
}

TEST_F(Feeding, ItemsDroppedWhileHeIsBusyAreOnlySpent) {
  LaunchToMissions();
  PlayUntil(Kind::Candy);
  Buy(Candy);
  // Any food keeps him busy. During a candy request this one is wrong, which gives the 1/5
  // expected below.
  player->Drag(Dish(1), kRovat);
  Drop(Candy, kRovat);
  EXPECT_EQ(Stock(Candy), 0);
  EXPECT_EQ(FoodCount(), 4);
  player->Wait(3);
  EXPECT_TRUE(Score().ends_with("1/5"));
  EXPECT_EQ(FoodCount(), 4);

  PlayUntil(Kind::Dark);
  Buy(Flashlight);
  player->Drag(Dish(1), kRovat);
  Drop(Flashlight, kRovat);
  EXPECT_EQ(Stock(Flashlight), 0);
  EXPECT_FALSE(PlayDriver::IsVisible("RovatFeedingMode.dark"));
}

TEST_F(Feeding, EveryRecipeCanBeGuessedAndIsItsOwn) {
  Launch();
  const auto plain = RovatFoodTable::GetListRow_By_FoodType(RovatFoodType::Primitive);
  for (const auto* mix : RovatFoodTable::GetListRow_By_FoodType(RovatFoodType::Mix)) {
    RovatFeeding::FoodIds named;
    for (const auto* row : plain) {
      // Guesses the recipe from the name alone: each plain food whose name is part of the mix's
      // name is taken as an ingredient.
      if (mix->foodName.find(row->foodName) != std::string::npos) named.push_back(row->foodId);
    }
    // Compares the rows themselves, so two mixes that share their ingredients cannot both pass.
    EXPECT_EQ(RovatFoodTable::GetRow_Use_ListIngredient(named), mix) << mix->foodName;
  }
  EXPECT_FALSE(RovatFoodTable::IsMatchListIngredient({"egg", "milk"}, {"egg", "egg"}));
  EXPECT_TRUE(RovatFoodTable::IsMatchListIngredient({"egg", "egg"}, {"milk", "egg"}));
  // With food_34 left out there is no special food to choose from, and the answer is null.
  EXPECT_EQ(RovatFoodTable::GetRandomRow_By_FoodType(RovatFoodType::Special, {"food_34"}), nullptr);
}

TEST_F(Feeding, NoFrameOfPlayWaitsForAFile) {
  LaunchToLevel(3);
  GiveSavings();
  // Taken once the level is running, so any file counted after this was read during play.
  const int read = AssetFiles::FilesRead();
  for (const Kind kind : {Kind::Mixed, Kind::Dark, Kind::Bagged, Kind::Candy}) {
    PlayUntil(kind);
    Satisfy();
  }
  while (AwaitRequest()) Displease();
  ExpectLoss(3);
  EXPECT_EQ(AssetFiles::FilesRead(), read);
}

class FeedingScreens : public Feeding, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(FeedingScreens, EveryMissionCanBePlayed) {
  std::tie(options.width, options.height) = GetParam();
  LaunchToMissions();
  const auto look = [&](std::string_view name) {
    player->Wait(0.8);
    Look(name);
  };
  PlayUntil(Kind::Dark);
  look("dark");
  Use(Flashlight, kBareWall);
  look("flashlight");
  EXPECT_TRUE(PlayDriver::IsVisible("Flashlight Mask"));
  PlayUntil(Kind::Bagged);
  look("bagged");
  PlayUntil(Kind::Candy);
  look("candy");
  PlayUntil(Kind::Mixed);
  look("mixed");
  player->Tap("Button Shop");
  look("shop");
}

// A message that saving fails stands clear of what the round needs: Rovat's request and his mouth.
TEST_P(FeedingScreens, AFailureToSaveIsToldClearOfTheRequest) {
  using namespace Norvo::SaveGameSystem;
  std::tie(options.width, options.height) = GetParam();
  LaunchToLevel(1);
  ASSERT_TRUE(AwaitRequest());
  // Only the address is used: it marks the failure and the later success as coming from the same
  // writer.
  const int writer = 0;
  SaveStatus::NoteFailure(&writer, FileError("Read-only", EROFS));
  player->Until("the message",
                [] { return PlayDriver::Shows("Progress cannot be saved: the save folder is read-only"); });
  player->Wait(0.5);
  const auto window = Norvo::ToastSystem::ToastMultiple::Instance()->Object().GetComponentInChildren<Window>();
  const Rect message = RectTransform::Of(window->Object()).ScreenRect();
  EXPECT_TRUE(message.Intersection(RectTransform::Of(*Find("Speech Bubble")).ScreenRect()).IsEmpty());
  EXPECT_FALSE(message.Contains(PlayDriver::PointOf(kRovat)));
  Look("save_failure");
  // Takes the failure back, so that it does not linger into a later test in the same process.
  SaveStatus::NoteSuccess(&writer);
}

// The tests are named by their size, such as 540x960.
INSTANTIATE_TEST_SUITE_P(, FeedingScreens,
                         testing::Values(std::pair(540, 960), std::pair(720, 960), std::pair(540, 1260)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

}  // namespace
}  // namespace rq
