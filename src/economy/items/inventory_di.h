#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/rx/subject.h"
#include "economy/items/game_item_data.h"
#include "economy/items/game_item_ids.h"

/// What the player owns, saved under "inventory". Main thread only. Unless it says otherwise, an operation throws
/// `KeyNotFoundError` for an id that the catalogue lacks, and `OverflowError` for an amount that does not fit.
namespace rq::GameItemSystem::InventoryDI {

/// Keys in the save tree.
inline constexpr std::string_view inventory_key = "inventory";
inline constexpr std::string_view singleton_key = "singleton";
inline constexpr std::string_view nonSingleton_key = "nonSingleton";

/// Carries the id of each item whose stored amount has been written.
const Norvo::RxSystem::Subject<std::string>& OnGameItemChanged();

/// Adds to a singleton item's amount; any other item gets a new entry. A singleton's amount is as it was when the add
/// throws.
void Add(const GameItemData& data);
/// Returns the instance that it added.
GameItemPointer Add(const std::string& id, const Amount& amount = 1);
/// Each adds what a nested item holds (one level down, or all the way), or else the item, and returns what it added.
GameItemList AddUnpack(const GameItemPointer& data);
GameItemList AddUnpackComplete(const GameItemPointer& data);

/// Whether the item, or any entry of it, holds more than 0.
bool HasInInventory(const std::string& id);

/// The singleton amount, or the total of the id's entries.
std::int64_t GetAmountLong(const std::string& id);
Decimal GetAmountDecimal(const std::string& id);
BigInt GetAmountBigInt(const std::string& id);
inline std::int64_t GetAmount(const std::string& id) { return GetAmountLong(id); }

/// Items with one amount for their id.
namespace Singleton {

/// Whether no amount has ever been stored. Throws `InvalidOperationError` for an item that is no singleton.
bool IsAmountUndefined(const std::string& id);

/// Each gives 0 for any id that has nothing stored.
std::int64_t GetAmountLong(const std::string& id);
Decimal GetAmountDecimal(const std::string& id);
BigInt GetAmountBigInt(const std::string& id);
inline std::int64_t GetAmount(const std::string& id) { return GetAmountLong(id); }

/// Logs and changes nothing for a negative amount, an unknown id or an item that is no singleton.
void SetAmount(const std::string& id, const Amount& amount);
/// Takes the value if that much is there, and answers whether it did. A wrong id is logged, not thrown.
bool MinusAmount(const std::string& id, const Amount& value);

}  // namespace Singleton

/// Items with one entry for each acquisition.
namespace NonSingleton {

/// Each gives 0 for any id that has no entries.
std::int64_t GetTotalAmountLong(const std::string& id);
Decimal GetTotalAmountDecimal(const std::string& id);
BigInt GetTotalAmountBigInt(const std::string& id);

}  // namespace NonSingleton
}  // namespace rq::GameItemSystem::InventoryDI
