/*
 * Keeps the player's items in the default save, where a singleton item has one amount under its id
 * and other items are a list of entries. Each write finds the catalogue row, lets that row's
 * handler store the amount, and then emits the id on one shared subject, so listeners find the new
 * amount in place. Reads skip the handler and convert what is stored to the requested amount type.
 */
#include "economy/items/inventory_di.h"

#include <algorithm>

#include "base/errors.h"
#include "base/immortal.h"
#include "base/log.h"
#include "economy/amounts/amount_calculator.h"
#include "economy/amounts/amount_node.h"
#include "economy/items/game_item_data_handler.h"
#include "economy/items/game_item_table.h"

namespace rq::GameItemSystem::InventoryDI {
namespace {

namespace Field = GameItemDataField;

struct State {
  Norvo::RxSystem::Subject<std::string> onGameItemChanged;
};

SGNode& Singletons() { return SaveGame::Default()[inventory_key][singleton_key]; }
SGNode& Entries() { return SaveGame::Default()[inventory_key][nonSingleton_key]; }

SGNode* FindSingletonAmount(const std::string& id) { return Singletons().TryGetChild({id, Field::amount}); }

Amount SingletonAmount(const std::string& id, AmountType type) {
  const SGNode* node = FindSingletonAmount(id);
  return node ? ReadAmount(*node, type) : 0;
}

// Scans the whole entry list, because entries are not keyed by id. An entry without an amount is
// skipped and so adds nothing to a total.
std::vector<Amount> EntryAmounts(const std::string& id, AmountType type) {
  std::vector<Amount> amounts;
  for (SGNode& entry : Entries()) {
    if (entry[Field::id].GetString() != id || !entry.HasChild(Field::amount)) continue;
    amounts.push_back(ReadAmount(entry[Field::amount], type));
  }
  return amounts;
}

// Entries of 2, 3 and 5 give 10, and no entries give 0. The sum is made in the caller's amount
// type.
Amount EntryTotal(const std::string& id, AmountType type) {
  Amount total = 0;
  for (const Amount& amount : EntryAmounts(id, type)) total = PlusIn(type, total, amount);
  return total;
}

// The catalogue decides which branch of the save is read, so an id without a row throws here. The
// type is the one the caller asked for, not the row's own `amountType`.
Amount Owned(const std::string& id, AmountType type) {
  return GameItemTable::IsSingleton(id) ? SingletonAmount(id, type) : EntryTotal(id, type);
}

GameItemList AddAll(GameItemList list) {
  for (const GameItemPointer& data : list) Add(*data);
  return list;
}

// Null covers both an unknown id and an item that is no singleton. Both are already logged by
// then, so callers just give up.
const GameItemRow* FindSingletonRow(const std::string& id, std::string_view operation) {
  const GameItemRow* row = GameItemTable::GetRowByIdWithLog(id);
  if (!row || row->isSingleton) return row;
  Log::Error("{} only work with singleton item", operation);
  return nullptr;
}

}  // namespace

const Norvo::RxSystem::Subject<std::string>& OnGameItemChanged() { return Immortal<State>().onGameItemChanged; }

void Add(const GameItemData& data) {
  const GameItemRow& row = GameItemTable::RequireRow(data.id);
  GameItemDataHandler& handler = row.DataHandler();
  if (row.isSingleton) {
    SGNode& itemNode = Singletons()[data.id];
    SGNode& amountNode = itemNode[Field::amount];
    // Taken before the export, because a failed add must put back exactly what was there. "Never
    // stored" is remembered apart from the number, since `IsAmountUndefined` tells it from a
    // stored 0.
    const bool wasUndefined = amountNode.IsUndefined();
    const Amount before = ReadAmount(amountNode, row.amountType);
    try {
      handler.ExportDataToNode(data, itemNode, ExportAmountDataToNodeMode::Plus);
    } catch (...) {
      if (wasUndefined) {
        amountNode.Delete();
      } else if (ReadAmount(amountNode, row.amountType) != before) {
        // If the amount was 5 and the handler threw after writing 8, this puts 5 back. An amount
        // that still equals `before` is not written again.
        handler.SetAmountNode(amountNode, before);
      }
      throw;
    }
  } else {
    // A new entry has no earlier amount to add to, hence `Override` rather than `Plus`.
    handler.ExportDataToNode(data, Entries().AddChild(), ExportAmountDataToNodeMode::Override);
  }
  // Stands after the rethrow, so a failed export is not announced.
  OnGameItemChanged().Emit(data.id);
}

// The catalogue's instance comes without id or amount, and the other `Add` finds the row by
// `data.id`, so both are filled in first.
GameItemPointer Add(const std::string& id, const Amount& amount) {
  GameItemPointer data = GameItemTable::CreateDataInstance(id);
  data->id = id;
  data->SetAmount(amount);
  Add(*data);
  return data;
}

// A nested item is not stored itself, only what it unpacks to. Any other item goes in as a list of
// one.
GameItemList AddUnpack(const GameItemPointer& data) {
  const GameItemRow& row = GameItemTable::RequireRow(data->id);
  return AddAll(row.isNested ? row.DataHandler().Unpack(data) : GameItemList{data});
}

GameItemList AddUnpackComplete(const GameItemPointer& data) {
  const GameItemRow& row = GameItemTable::RequireRow(data->id);
  return AddAll(row.isNested ? row.DataHandler().UnpackComplete(data) : GameItemList{data});
}

bool HasInInventory(const std::string& id) {
  const GameItemRow& row = GameItemTable::RequireRow(id);
  if (row.isSingleton) return SingletonAmount(id, row.amountType) > 0;
  // Tests the entries one by one instead of their total, so entries of 0 and 4 answer true without
  // any addition.
  return std::ranges::any_of(EntryAmounts(id, row.amountType), [](const Amount& amount) { return amount > 0; });
}

std::int64_t GetAmountLong(const std::string& id) { return Owned(id, AmountType::Long).ToLong(); }
Decimal GetAmountDecimal(const std::string& id) { return Owned(id, AmountType::Decimal).ToDecimal(); }
BigInt GetAmountBigInt(const std::string& id) { return Owned(id, AmountType::BigInt).ToBigInt(); }

bool Singleton::IsAmountUndefined(const std::string& id) {
  if (!GameItemTable::IsSingleton(id)) throw InvalidOperationError("IsAmountUndefined only work with singleton item");
  const SGNode* node = FindSingletonAmount(id);
  // A stored 0 counts as defined, so an item that was used up is not mistaken for one never owned.
  return !node || node->IsUndefined();
}

// Goes straight to the save tree without asking the catalogue, so an id without a row gives 0
// here, while the general getters throw.
std::int64_t Singleton::GetAmountLong(const std::string& id) { return SingletonAmount(id, AmountType::Long).ToLong(); }
Decimal Singleton::GetAmountDecimal(const std::string& id) {
  return SingletonAmount(id, AmountType::Decimal).ToDecimal();
}
BigInt Singleton::GetAmountBigInt(const std::string& id) { return SingletonAmount(id, AmountType::BigInt).ToBigInt(); }

void Singleton::SetAmount(const std::string& id, const Amount& amount) {
  if (amount < 0) return Log::Error("Cannot set amount smaller zero");
  const GameItemRow* row = FindSingletonRow(id, "SetAmount");
  if (!row) return;
  row->DataHandler().SetAmountNode(Singletons()[id][Field::amount], amount);
  OnGameItemChanged().Emit(id);
}

bool Singleton::MinusAmount(const std::string& id, const Amount& value) {
  // Settled before the id is looked up: taking 0 succeeds and a negative value fails, both without
  // a log or an event.
  if (value <= 0) return value == 0;
  const GameItemRow* row = FindSingletonRow(id, "Minus");
  // An item that was never stored is an ordinary refusal and is not logged here. An item node that
  // lacks its amount is logged below.
  if (!row || !Singletons().HasChild(id)) return false;
  SGNode* node = FindSingletonAmount(id);
  if (!node) {
    Log::Error("Item has no amount to minus");
    return false;
  }
  // Compared before subtracting: 5 minus 7 is refused and stays 5, while 5 minus 5 goes through
  // and leaves 0.
  if (!row->DataHandler().IsAmountNodeGreaterOrEqual(*node, value)) return false;
  row->DataHandler().MinusAmountNode(*node, value);
  OnGameItemChanged().Emit(id);
  return true;
}

std::int64_t NonSingleton::GetTotalAmountLong(const std::string& id) {
  return EntryTotal(id, AmountType::Long).ToLong();
}
Decimal NonSingleton::GetTotalAmountDecimal(const std::string& id) {
  return EntryTotal(id, AmountType::Decimal).ToDecimal();
}
BigInt NonSingleton::GetTotalAmountBigInt(const std::string& id) {
  return EntryTotal(id, AmountType::BigInt).ToBigInt();
}

}  // namespace rq::GameItemSystem::InventoryDI
