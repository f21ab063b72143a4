/*
 * Checks what the player's data looks like once stored: money, inventory, event history, visit
 * days, settings and mini-game results. Each test starts the engine through the fixture, changes
 * data through the public calls, then reads it back through those calls, the save tree, the change
 * events or the log. Money, inventory and history share one save tree, so one coin transaction
 * appears both as a new balance and as history entries. Some tests swap in an item table with
 * unusual kinds and a handler that records what it is told.
 */
#include "base/calendar.h"
#include "core/install.h"
#include "economy/install.h"
#include "economy/items/game_item_data_handler.h"
#include "economy/items/game_item_table.h"
#include "economy/items/inventory_di.h"
#include "economy/money/money_di.h"
#include "economy/player/open_game_di.h"
#include "economy/player/setting_di.h"
#include "economy/player/tracking_di.h"
#include "economy/player/ue_history.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "savegame/install.h"
#include "support/engine_test.h"

namespace rq {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using namespace DataSystem;
using namespace DataSystem::Money;
using namespace DataSystem::OpenGame;
using namespace DataSystem::Setting;
using namespace GameItemSystem;
using namespace Norvo::SaveGameSystem;
using namespace Norvo::UserEventHistorySystem;

/// A chest holds a coin and a chest with one less, down to none.
struct ChestHandler final : GameItemDataHandler {
  // Opens one level only: a chest of 3 gives one coin and a chest of 2, and a chest of 1 gives
  // just a coin. Anything else comes back unchanged, which lets repeated unpacking end.
  GameItemList ExecuteUnpack(const GameItemPointer& data) override {
    if (data->id != "chest") return {data};
    GameItemList contents{Make("coin", 1)};
    if (data->AmountLong() > 1) contents.push_back(Make("chest", data->AmountLong() - 1));
    return contents;
  }
  void OnItemNodeChanged(SGNode& itemNode) override { changed.push_back(itemNode.Key()); }
  void ExecuteExportDataToNode(const GameItemData&, SGNode&) override {
    // The exchange clears the flag as it is read, so just one export fails and later ones work
    // again.
    if (std::exchange(failNextExport, false)) throw InvalidOperationError("The export failed");
  }

  static GameItemPointer Make(const std::string& id, const Amount& amount) {
    auto data = GameItemTable::CreateDataInstance(id);
    data->id = id;
    data->SetAmount(amount);
    return data;
  }

  std::vector<std::string> changed;
  bool failNextExport = false;
};

class PlayerData : public EngineTest {
 protected:
  // Called by each test and not from a set-up step, because the restart test has to finish an
  // earlier run before this one launches.
  void Start() {
    Launch([] {
      InstallCore();
      InstallSaveGame();
      InstallEconomy();
      // The item table names its handler class as text, so the class must be registered under that
      // name before the table is used.
      Types::Register<ChestHandler>("ChestHandler");
    });
  }

  // The table covers each amount kind, an item kept as separate entries (potion), a bundle with
  // its own handler (chest), a bundle with none (endless) and a handler name that is not
  // registered (broken). It replaces the main table only after launch.
  void StartWithOddItems() {
    WriteAsset("odd_items.yaml", R"(
type: GameItemTable
listRow:
  - {id: coin}
  - {id: dust, amountType: Decimal}
  - {id: stars, amountType: BigInt}
  - {id: potion, amountType: Decimal, isSingleton: false}
  - {id: chest, isNested: true, dataHandlerClass: ChestHandler}
  - {id: endless, isNested: true}
  - {id: broken, dataHandlerClass: Missing}
)");
    Start();
    GameItemTable::SetMain(Assets::Load<GameItemTable>("odd_items.yaml"));
  }

  /// Every stored value, as "path=kind:value".
  static void Flatten(SGContainer& container, const std::string& path, std::vector<std::string>& lines) {
    for (SGNode& node : container) {
      if (node.IsUndefined()) continue;
      if (!node.IsPrimitive()) {
        Flatten(node, path + node.Key() + "/", lines);
      } else {
        const std::string value = node.NodeType() == NodeType::String ? node.GetString() : node.GetDecimal().ToString();
        lines.push_back(path + node.Key() + "=" + EnumName(node.NodeType()) + ":" + value);
      }
    }
  }
};

// The earlier run writes in its own process, so the values below can reach this one only through
// the save files.
TEST_F(PlayerData, ComesBackFromTheFilesAfterARestart) {
  SKIP_UNLESS_PROCESSES_COPY();
  EarlierRun([&] {
    StartWithOddItems();
    OpenGameDI::IncreaseNumberOfTimeOpenGame();
    MoneyDI::Coin().Plus(30);
    MoneyDI::Coin().Minus(12);
    InventoryDI::Add("stars", 4);
    InventoryDI::Add("potion", Decimal::Parse("0.50"));
    TrackingDI::IncreaseMiniGameNumberWin(MiniGameId::quendle_trap);
    TrackingDI::IncreaseMiniGameNumberWin(MiniGameId::quendle_trap);
    TrackingDI::IncreaseMiniGameNumberWin(MiniGameId::rovat_feeding);
    TrackingDI::IncreaseMiniGameNumberLose(MiniGameId::rovat_crazy);
    // Haptic is on before anything is stored, so the later false must come from the saved setting
    // and not from a default.
    EXPECT_TRUE(SettingDI::Haptic());
    SettingDI::SetHaptic(false);
    SettingDI::SetDarkMode(true);
  });
  Start();
  std::vector<std::string> lines;
  Flatten(SaveGame::Default(), "", lines);
  // The coin balance is 30 minus 12, while the history keeps both sums apart, by day and in total.
  // Adding stars and potion leaves no history entry. The order of the nodes is not part of the
  // expectation.
  EXPECT_THAT(lines, UnorderedElementsAreArray({
                         "openGame/numberOfTimeOpenGame=Int:1",
                         "openGame/numberOfDayOpenGame=Int:1",
                         "openGame/lastTimeOpenGame=String:05-01-2026 10:00:00",
                         "openGame/firstTimeOpenGame=String:05-01-2026 10:00:00",
                         "inventory/singleton/coin/amount=Long:18",
                         "inventory/singleton/stars/amount=BigInteger:4",
                         "inventory/nonSingleton/0/id=String:potion",
                         "inventory/nonSingleton/0/amount=Decimal:0.50",
                         "userEventHistory/date/05-01-2026/plus_coin/_empty=Float:30",
                         "userEventHistory/date/05-01-2026/minus_coin/_empty=Float:12",
                         "userEventHistory/total/plus_coin/_empty=Float:30",
                         "userEventHistory/total/minus_coin/_empty=Float:12",
                         "tracking/mini_game_number_win/quendle_trap=Int:2",
                         "tracking/mini_game_number_win/rovat_feeding=Int:1",
                         "tracking/mini_game_number_lose/rovat_crazy=Int:1",
                         "setting/haptic=Bool:0",
                         "setting/darkMode=Bool:1",
                     }));
  EXPECT_EQ(MoneyDI::GetAmount(MoneyType::Coin), 18);
  // Two wins in one game and one in another; the loss is not counted.
  EXPECT_EQ(TrackingDI::GetTotalMiniGameNumberWin(), 3);
  EXPECT_FALSE(SettingDI::Haptic());
}

// The clock starts at 10:00, as the saved first opening time in the restart test shows. Plus 13
// hours is still the same day, and one more hour reaches midnight and makes day 2. The visit
// exactly 24 hours after the first still counts as within a day. Skipping 48 hours adds one day
// opened but two to retention, and moving the clock back lowers retention without adding a day.
TEST_F(PlayerData, DaysFollowTheCalendar) {
  Start();
  struct Visit {
    std::chrono::hours later;
    int days;
    int retention;
    bool within24h;
  };
  int starts = 0;
  for (const Visit visit : {Visit{0h, 1, 0, true},
                            {13h, 1, 0, true},
                            {1h, 2, 1, true},
                            {10h, 2, 1, true},
                            {48h, 3, 3, false},
                            {-24h, 3, 2, false}}) {
    SCOPED_TRACE(++starts);
    Calendar::Advance(visit.later);
    OpenGameDI::IncreaseNumberOfTimeOpenGame();
    EXPECT_EQ(OpenGameDI::NumberOfTimeOpenGame(), starts);
    EXPECT_EQ(OpenGameDI::NumberOfDayOpenGame(), visit.days);
    EXPECT_EQ(OpenGameDI::GetRetention(), visit.retention);
    EXPECT_EQ(OpenGameDI::IsIn24hFromFirstTimeOpenGame(), visit.within24h);
  }
}

// Names are trimmed and put in lower case, so the spellings of jump share one entry. Setting the
// first day from 5 to 2 also corrects the total, from 9 to 6. The parameter high is counted apart
// from plain jump, and a blank name is logged and announces nothing.
TEST_F(PlayerData, HistoryCountsByDayAndInTotal) {
  Start();
  std::vector<std::string> changes;
  UEHistory::OnChanged().Subscribe(
      [&](const OnUEHChangedData& change) { changes.push_back(change.eventName + "/" + change.eventParameter); });
  const DateTime first = DateTime::Now();
  UEHistory::PlusAmountToday("  Jump ", 5.0F);
  Calendar::Advance(24h);
  UEHistory::PlusAmountToday("jump", 4);
  UEHistory::PlusAmountToday("jump", " High", 100);
  UEHistory::SetAmountOfDate(first, "jump", 2);
  UEHistory::PlusAmountToday("  ", 1.0F);

  EXPECT_THAT(changes, ElementsAre("jump/_empty", "jump/_empty", "jump/high", "jump/_empty"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("EventName cannot empty!"));
  EXPECT_EQ(log.Count("Nên code thêm UEH lưu trữ với decimal"), 1);
  EXPECT_EQ(UEHistory::GetTotalAmount("JUMP"), 6);
  // Adds up several events: 4 for plain jump, 100 for jump with high, and nothing for run, which
  // has no entry.
  EXPECT_EQ(UEHistory::GetAmountOfDate(DateTime::Now(), {"jump", {"jump", "high"}, "run"}), 104);
  // Whole days count, whatever the time: this range runs from 15:00 to 01:00 the next day and
  // still takes both days, 2 plus 4.
  EXPECT_EQ(UEHistory::GetAmountInDateRange(first + 5h, first + 15h, "jump"), 6);
  EXPECT_EQ(UEHistory::GetAmountInDateRange(first - 48h, first, "jump"), 2);
  EXPECT_EQ(UEHistory::GetAmountOfDate(first - 24h, "jump"), 0);
  // Asking about a day without events must not create a node for it.
  EXPECT_EQ(SaveGame::Default()["userEventHistory"]["date"].ChildCount(), 2);
}

TEST_F(PlayerData, OnlyMoneyThatMovesIsRecordedAndAnnounced) {
  using enum MoneyTransactionResult;
  Start();
  std::vector<std::string> heard;
  MoneyDI::OnTransaction().Subscribe([&](const MoneyTransactionData& data) {
    // Reads the balance inside the callback, which proves that listeners are told after the new
    // amount is stored.
    heard.push_back(fmt::format("{} {} {} {} -> {}", EnumName(data.moneyType), EnumName(data.transactionType),
                                data.amount.ToString(), data.Where().value_or("-"),
                                MoneyDI::GetAmount(data.moneyType).ToString()));
  });
  MoneyCoin& coin = MoneyDI::Coin();
  coin.SetDefaultAmount(10);
  // A default applies only while no amount is stored, so the balance stays 10 and taking 11 is
  // refused.
  coin.SetDefaultAmount(99);
  EXPECT_EQ(coin.Minus(11).result, NotEnough);
  EXPECT_EQ(coin.Minus(-1).result, Error);
  EXPECT_EQ(coin.Plus(-1).result, Error);
  // Adding zero succeeds but is neither announced nor recorded.
  EXPECT_EQ(coin.Plus(0).result, Success);
  EXPECT_THROW(coin.Plus(INT64_MAX), OverflowError);
  EXPECT_THROW(MoneyDI::PlusMoney("energy", 1), NotSupportedError);
  // The balance is a whole number, so 12.5 is kept as 12, while the announcement and the history
  // carry the full 2.5.
  EXPECT_EQ(coin.Plus(Decimal::Parse("2.5")).result, Success);
  EXPECT_EQ(coin.Minus(12).result, Success);
  EXPECT_EQ(MoneyDI::PlusMoney("gem", 5, "shop", "gift").Reason(), "gift");

  EXPECT_THAT(heard, ElementsAre("Coin Increase 2.5 - -> 12", "Coin Decrease 12 - -> 0", "Gem Increase 5 shop -> 5"));
  EXPECT_EQ(UEHistory::GetTotalAmount(UEHLibrary::plus_coin), 2.5F);
  EXPECT_EQ(UEHistory::GetTotalAmount(UEHLibrary::plus_gem), 5);
}

// Each listed id must have an icon of the same name and allow one piece to be added and taken away
// again.
TEST_F(PlayerData, TheShippedItemsHaveIconsAndCanBeOwned) {
  Start();
  for (const char* id : {"coin", "gem", "remove_ads_forever", "flashlight", "scissor", "food_34"}) {
    ASSERT_TRUE(GameItemTable::GetIcon(id)) << id;
    EXPECT_EQ(GameItemTable::GetIcon(id)->Name(), id);
    InventoryDI::Add(id);
    EXPECT_TRUE(InventoryDI::Singleton::MinusAmount(id, 1)) << id;
  }
  EXPECT_THAT([] { InventoryDI::Add("hat"); },
              ThrowsMessage<KeyNotFoundError>("Cannot find GameItem row with id: hat"));
  EXPECT_FALSE(GameItemTable::GetIcon("hat"));
  // Adding the unknown item throws and asking for its icon returns nothing; together they log two
  // errors.
  EXPECT_THAT(log.TakeErrors(), AllOf(SizeIs(2), Each("Cannot find row with id: hat")));
}

TEST_F(PlayerData, TheInventoryCountsInEachItemsOwnKind) {
  namespace Singleton = InventoryDI::Singleton;
  StartWithOddItems();
  std::vector<std::string> changed;
  InventoryDI::OnGameItemChanged().Subscribe([&](const std::string& id) { changed.push_back(id); });
  const Decimal half = Decimal::Parse("0.5");

  EXPECT_FALSE(InventoryDI::HasInInventory("dust") || Singleton::MinusAmount("dust", 1));
  // Neither the question nor the refused minus may leave an empty node behind.
  EXPECT_EQ(SaveGame::Default()["inventory"]["singleton"].ChildCount(), 0);
  InventoryDI::Add("dust", half);
  InventoryDI::Add("stars", BigInt::PowerOfTen(40));
  // Adding zero of a separately kept item still creates entry 0 and is announced, but the item
  // does not count as owned. The next potion becomes entry 1.
  InventoryDI::Add("potion", 0);
  EXPECT_FALSE(InventoryDI::HasInInventory("potion"));
  InventoryDI::Add("potion", half);
  for (const char* id : {"dust", "stars", "potion"}) EXPECT_TRUE(InventoryDI::HasInInventory(id)) << id;
  EXPECT_EQ(InventoryDI::GetAmountDecimal("potion"), half);

  // Taking more than is owned and taking a negative amount are both refused, even when the operand
  // is far too large for a Decimal.
  EXPECT_FALSE(Singleton::MinusAmount("dust", BigInt::PowerOfTen(40)) || Singleton::MinusAmount("dust", -1));
  // Taking zero succeeds without an announcement, which is why dust appears only once in the list
  // below.
  EXPECT_TRUE(Singleton::MinusAmount("dust", 0) && Singleton::MinusAmount("stars", Decimal::Max()));
  // The fraction is cut, leaving 2. The negative amount and the overflowing addition that follow
  // must both leave that 2 in place.
  Singleton::SetAmount("coin", Decimal::Parse("2.9"));
  Singleton::SetAmount("coin", -1);
  EXPECT_THROW(InventoryDI::Add("coin", INT64_MAX), OverflowError);
  EXPECT_EQ(InventoryDI::GetAmount("coin"), 2);
  // Potions are kept as separate entries, so this call does not apply to them; it logs an error
  // and returns false.
  EXPECT_FALSE(Singleton::MinusAmount("potion", half));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Cannot set amount smaller zero", "Minus only work with singleton item"));
  EXPECT_THAT(changed, ElementsAre("dust", "stars", "potion", "potion", "stars", "coin"));

  GameItemData entry(AmountType::Decimal, "potion");
  GameItemTable::GetDataHandler("potion").ExportNodeToData(SaveGame::Default()["inventory"]["nonSingleton"][1], entry);
  // The entry's id is taken from the key of its node.
  EXPECT_EQ(entry.nftId, "1");
  EXPECT_EQ(entry.AmountDecimal(), half);
}

// Complete unpacking of a chest of 3 yields three coins and stores no chest. Opening one level
// yields a coin and a chest of 2, so four coins are owned. The chest node is written twice, by
// that addition and by the removal, and the handler hears exactly those two.
TEST_F(PlayerData, HandlersUnpackBundlesAndHearEachWriteOnce) {
  StartWithOddItems();
  EXPECT_THAT(InventoryDI::AddUnpackComplete(ChestHandler::Make("chest", 3)), SizeIs(3));
  EXPECT_THAT(InventoryDI::AddUnpack(ChestHandler::Make("chest", 3)), SizeIs(2));
  EXPECT_EQ(InventoryDI::GetAmount("coin"), 4);
  EXPECT_TRUE(InventoryDI::Singleton::MinusAmount("chest", 2));
  EXPECT_THAT(dynamic_cast<ChestHandler&>(GameItemTable::GetDataHandler("chest")).changed,
              ElementsAre("chest", "chest"));

  // Endless is marked as nested but names no handler to take it apart, so complete unpacking must
  // end in an error.
  EXPECT_THROW(InventoryDI::AddUnpackComplete(ChestHandler::Make("endless", 1)), InvalidOperationError);
  // The message shows that the class name from the table is looked up with a namespace in front.
  EXPECT_THAT([] { InventoryDI::Add("broken"); },
              ThrowsMessage<rq::Error>("Cannot found GameItemDataHandler class type: GameItemSystem.Missing"));
}

TEST_F(PlayerData, AnExportIsHeardOnceAndAFailedOneLeavesLaterWritesHeard) {
  using enum ExportAmountDataToNodeMode;
  StartWithOddItems();
  auto& handler = dynamic_cast<ChestHandler&>(GameItemTable::GetDataHandler("chest"));
  SGNode& node = SaveGame::Default()["test"]["chest"];
  // Written straight to the node, so this value is not among the changes that the handler hears.
  node["amount"].SetLong(3);
  // Plus adds to the stored amount, 3 and 4 making 7, while Nothing leaves the amount alone.
  handler.ExportDataToNode(*ChestHandler::Make("chest", 4), node, Plus);
  EXPECT_EQ(node["amount"].GetLong(), 7);
  handler.ExportDataToNode(*ChestHandler::Make("chest", 4), node, Nothing);
  EXPECT_EQ(node["amount"].GetLong(), 7);
  handler.failNextExport = true;
  EXPECT_THROW(handler.ExportDataToNode(*ChestHandler::Make("chest", 1), node, Override), InvalidOperationError);
  // Comes after the failed export on purpose: a handler left in a muted state would miss this
  // write.
  handler.SetAmountNode(node["amount"], 2);
  EXPECT_THAT(handler.changed, ElementsAre("chest", "chest", "chest"));

  SGNode& entry = SaveGame::Default()["test"]["entry"];
  // For a separately kept item this mode stores the id without an amount, hence the single child.
  GameItemTable::GetDataHandler("potion").ExportDataToNode(GameItemData(AmountType::Decimal, "potion"), entry, Nothing);
  EXPECT_EQ(entry.ChildCount(), 1);
  EXPECT_EQ(entry["id"].GetString(), "potion");
}

// Each text must come back unchanged, character for character. 9007199254740993 is 2^53 + 1, which
// a double cannot hold, so it travels as a string, while a small Long stays a plain number. The
// decimal keeps its trailing zero.
TEST_F(PlayerData, ItemsGoThroughJsonExactly) {
  StartWithOddItems();
  for (const char* json :
       {R"({"id":"coin","amount":5})", R"({"id":"coin","amount":"9007199254740993"})",
        R"({"id":"potion","amount":"-1.50","nftId":"7"})", R"({"id":"stars","amount":"100000000000000000000001"})"}) {
    const GameItemPointer data = GameItemTable::CreateDataInstanceFromJson(json);
    const SGJsonObject object;
    GameItemTable::GetDataHandler(data->id).ExportDataToJsonObj(*data, object);
    EXPECT_EQ(object.ToString(), json);
  }
}

}  // namespace
}  // namespace rq
