/*
 * Checks that buying an item changes the coins, the inventory and the history together or changes
 * none of them. Failures are forced in two ways: an item handler that throws after the amount is
 * stored, and a save store with almost no node ids left. The tests compare a listing of the saved
 * values from before and after, or read the balances, and check that a refusal is logged. Each
 * test starts with 100 coins.
 */
#include "economy/money/purchase.h"

#include <limits>
#include <optional>

#include "core/install.h"
#include "economy/install.h"
#include "economy/items/game_item_data_handler.h"
#include "economy/items/game_item_table.h"
#include "economy/items/inventory_di.h"
#include "economy/money/money_di.h"
#include "economy/player/ue_history.h"
#include "engine/assets/assets.h"
#include "savegame/install.h"
#include "savegame/save_game.h"
#include "support/engine_test.h"

namespace rq {
namespace {

using namespace testing;
using namespace DataSystem::Money;
using namespace GameItemSystem;
using namespace Norvo::SaveGameSystem;
using Norvo::UserEventHistorySystem::UEHistory::GetTotalAmount;

/// Stores an item's amount, then fails to store the rest of it.
struct FragileHandler final : GameItemDataHandler {
  void ExecuteExportDataToNode(const GameItemData&, SGNode&) override {
    throw InvalidOperationError("The export failed");
  }
};

class Purchases : public EngineTest {
 protected:
  void SetUp() override {
    WriteAsset("items.yaml", R"(
type: GameItemTable
listRow:
  - {id: coin}
  - {id: lamp}
  - {id: vase, dataHandlerClass: FragileHandler}
  - {id: potion, isSingleton: false}
)");
    Launch([] {
      InstallCore();
      InstallSaveGame();
      InstallEconomy();
      // Must be registered under this name, because the vase row refers to its handler by text.
      Types::Register<FragileHandler>("FragileHandler");
    });
    GameItemTable::SetMain(Assets::Load<GameItemTable>("items.yaml"));
    MoneyDI::Coin().SetAmount(100);
  }

  /// Every stored value, as "path=value".
  static std::vector<std::string> Saved() {
    std::vector<std::string> lines;
    Flatten(SaveGame::Default(), "", lines);
    return lines;
  }

  /// Leaves the store `left` node ids for anything new, until `RestoreNodeIds`.
  void SpendNodeIds(std::int64_t left = 0) {
    // Keeps the first real sequence, so spending twice without a restore does not lose it.
    if (!spentFrom) spentFrom = SaveGame::Default().NodeIdSeq();
    SaveGame::Default().SetNodeIdSeq(std::numeric_limits<std::int64_t>::max() - left);
  }
  void RestoreNodeIds() {
    // Does nothing if no ids were spent, so the table test can call it after each row.
    if (spentFrom) SaveGame::Default().SetNodeIdSeq(*std::exchange(spentFrom, std::nullopt));
  }

  static std::int64_t Coins() { return MoneyDI::Coin().Amount().ToLong(); }

 private:
  std::optional<std::int64_t> spentFrom;

  static void Flatten(SGContainer& container, const std::string& path, std::vector<std::string>& lines) {
    for (SGNode& node : container) {
      if (node.IsUndefined()) continue;
      if (node.IsPrimitive()) {
        // Strings are listed as they are and other kinds as decimals; the kind itself is not part
        // of the line.
        const bool text = node.NodeType() == NodeType::String;
        lines.push_back(path + node.Key() + "=" + (text ? node.GetString() : node.GetDecimal().ToString()));
      } else {
        Flatten(node, path + node.Key() + "/", lines);
      }
    }
  }
};

TEST_F(Purchases, TakeTheCoinsTogetherWithTheItemOrNotAtAll) {
  EXPECT_EQ(Purchase::BuyItem(MoneyDI::Coin(), 15, "lamp"), Purchase::Result::Bought);
  EXPECT_EQ(Coins(), 85);
  EXPECT_EQ(InventoryDI::GetAmount("lamp"), 1);
  EXPECT_EQ(GetTotalAmount("minus_coin"), 15);

  // The price covers the whole purchase and not each piece: 85 coins buy two lamps, leaving 0
  // coins and three lamps.
  EXPECT_EQ(Purchase::BuyItem(MoneyDI::Coin(), 85, "lamp", 2), Purchase::Result::Bought) << "Exactly enough";
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(InventoryDI::GetAmount("lamp"), 3);

  const auto before = Saved();
  bool stored = false;
  // The balance is checked first, so the storing step is not even called when the coins fall
  // short.
  EXPECT_EQ(Purchase::Buy(MoneyDI::Coin(), 1, [&] { stored = true; }, [] {}), Purchase::Result::NotEnough);
  EXPECT_FALSE(stored);
  EXPECT_EQ(Saved(), before);
  EXPECT_THROW(Purchase::BuyItem(MoneyDI::Coin(), 0, "potion"), InvalidOperationError);
}

TEST_F(Purchases, RefusedByTheStoreLeaveEverythingAsItWas) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
    const char* item;
  };
  // Each row fails at a different point: creating the item's node, exporting after the amount is
  // stored, and writing the history of the debit. In the last row the lamp is owned already, so
  // adding one needs no new node and the failure comes later.
  const Case cases[] = {
      {"a new item, with no node id left", [this] { SpendNodeIds(); }, "lamp"},
      {"an item whose export fails", [] {}, "vase"},
      {"an owned item, when the day's history has no node id left",
       [this] {
         InventoryDI::Add("lamp", 2);
         SpendNodeIds();
       },
       "lamp"},
  };
  for (const auto& [what, prepare, item] : cases) {
    SCOPED_TRACE(what);
    // Runs before the snapshot, so the lamps it adds count as part of the state that must survive.
    prepare();
    const auto before = Saved();
    EXPECT_EQ(Purchase::BuyItem(MoneyDI::Coin(), 15, item), Purchase::Result::Refused);
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(Coins(), 100);
    // Taking the errors here also empties the log for the next row.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("A purchase of 15 coin was refused by the save store")));
    RestoreNodeIds();
  }
}

// Here the item is already stored when the debit fails, so it has to be taken back out.
TEST_F(Purchases, UndoAnItemWhoseDebitTheStoreRefuses) {
  SpendNodeIds(1);  // The item takes the last id, and the day's history finds none.
  EXPECT_EQ(Purchase::BuyItem(MoneyDI::Coin(), 15, "lamp"), Purchase::Result::Refused);
  RestoreNodeIds();
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(InventoryDI::GetAmount("lamp"), 0);
  EXPECT_EQ(GetTotalAmount("minus_coin"), 0);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("No node id is left")));
}

// With no ids left the day's history cannot get its node, so both directions must throw and leave
// the balance at 100.
TEST_F(Purchases, AMoneyMoveWhoseHistoryCannotBeStoredLeavesTheBalance) {
  SpendNodeIds();
  for (const bool plus : {true, false}) {
    EXPECT_THROW(plus ? MoneyDI::Coin().Plus(5) : MoneyDI::Coin().Minus(5), OverflowError);
    EXPECT_EQ(Coins(), 100);
  }
}

}  // namespace
}  // namespace rq
