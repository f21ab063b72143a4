/*
 * Copies items between memory, save nodes and JSON, and unpacks bundles. Each copy handles the id
 * and the amount itself and then calls an `Execute` hook for whatever a subclass adds. Amounts
 * reach the save tree through `Store`, which also reports the change of the item's node; a full
 * export holds those reports back and sends one at the end.
 */
#include "economy/items/game_item_data_handler.h"

#include <algorithm>

#include "base/errors.h"
#include "base/scope_exit.h"
#include "economy/amounts/amount_calculator.h"
#include "economy/amounts/amount_node.h"
#include "economy/items/game_item_table.h"
#include "savegame/json/exact_long.h"

namespace rq::GameItemSystem {
namespace {

namespace Field = GameItemDataField;
using namespace Norvo::SaveGameSystem;

// Far beyond any real bundle, and soon reached by one that holds itself.
constexpr int kMaxUnpackRounds = 1'000;
constexpr size_t kMaxUnpackedItems = 100'000;

// A kind that is neither long nor decimal is written as a string of digits, the form that
// `AmountFromJson` parses back as a big integer.
SGJsonNode AmountToJson(const Amount& amount) {
  if (amount.Type() == AmountType::Long) return ExactLong(amount.ToLong());
  if (amount.Type() == AmountType::Decimal) return amount.ToDecimal();
  return amount.ToBigInt().ToString();
}

// The caller supplies the kind, because the JSON value does not say which one it was written from.
Amount AmountFromJson(const SGJsonNode& json, AmountType type) {
  if (type == AmountType::Long) return json.AsLong();
  if (type == AmountType::Decimal) return json.AsDecimal();
  if (type == AmountType::BigInt) return BigInt::Parse(json.Value());
  RejectAmountType(type);
}

}  // namespace

GameItemPointer GameItemDataHandler::CreateDataInstance() { return std::make_shared<GameItemData>(amountTypeToHandle); }

void GameItemDataHandler::ExportDataToNode(const GameItemData& data, SGNode& itemNode,
                                           ExportAmountDataToNodeMode mode) {
  // Looked up first, so that an id without a row throws before anything is written.
  const bool isSingleton = GameItemTable::IsSingleton(data.id);
  {
    allowCallOnItemNodeChanged = false;
    // Restores the flag even when a write or the hook throws; otherwise later amount writes by
    // this handler would go unreported.
    const ScopeExit allowAgain([this] { allowCallOnItemNodeChanged = true; });
    // A singleton's node key is its id. Other items are keyed by `nftId`, so their id needs a
    // child of its own.
    if (!isSingleton) itemNode[Field::id].SetString(data.id);
    if (mode == ExportAmountDataToNodeMode::Override) Store(itemNode[Field::amount], data.AmountOrZero());
    if (mode == ExportAmountDataToNodeMode::Plus) PlusAmountNode(itemNode[Field::amount], data);
    ExecuteExportDataToNode(data, itemNode);
  }
  // Stands outside the block so that the flag is set again when the hook runs, and is reached only
  // when the whole export succeeded. It also runs in mode `Nothing`.
  OnItemNodeChanged(itemNode);
}

void GameItemDataHandler::ExportNodeToData(SGNode& itemNode, GameItemData& data) {
  // The instance must already carry an id from the catalogue, since that decides how the node's
  // key is read. The id is then replaced by what the node says.
  if (GameItemTable::IsSingleton(data.id)) {
    data.id = itemNode.Key();
  } else {
    data.nftId = itemNode.Key();
    data.id = itemNode[Field::id].GetString();
  }
  data.SetAmount(ReadAmount(itemNode[Field::amount], data.AmountType()));
  ExecuteExportNodeToData(itemNode, data);
}

void GameItemDataHandler::ExportDataToJsonObj(const GameItemData& data, const SGJsonNode& object) {
  object.Set(Field::id, data.id);
  object.Set(Field::amount, AmountToJson(data.AmountOrZero()));
  if (!data.nftId.empty()) object.Set(Field::nftId, data.nftId);
  ExecuteExportDataToJsonObj(data, object);
}

void GameItemDataHandler::ExportJsonObjToData(const SGJsonNode& object, GameItemData& data) {
  data.id = object[Field::id].Value();
  data.SetAmount(AmountFromJson(object[Field::amount], data.AmountType()));
  if (object.HasKey(Field::nftId)) data.nftId = object[Field::nftId].Value();
  ExecuteExportJsonObjToData(object, data);
}

GameItemPointer GameItemDataHandler::ExportJsonObjToData(const SGJsonNode& object) {
  GameItemPointer data = CreateDataInstance();
  ExportJsonObjToData(object, *data);
  return data;
}

void GameItemDataHandler::ExportJsonToData(std::string_view json, GameItemData& data) {
  ExportJsonObjToData(SGJson::Parse(json), data);
}

GameItemPointer GameItemDataHandler::ExportJsonToData(std::string_view json) {
  return ExportJsonObjToData(SGJson::Parse(json));
}

void GameItemDataHandler::SetAmountNode(SGNode& amountNode, const Amount& amount) {
  Store(amountNode, amount.To(amountTypeToHandle));
}

void GameItemDataHandler::PlusAmountNode(SGNode& amountNode, const Amount& amount) {
  // Reads, adds and writes back in the row's kind: a stored 5 plus 3 is stored as 8.
  Store(amountNode, PlusIn(amountTypeToHandle, ReadAmount(amountNode, amountTypeToHandle), amount));
}

void GameItemDataHandler::MinusAmountNode(SGNode& amountNode, const Amount& amount) {
  Store(amountNode, MinusIn(amountTypeToHandle, ReadAmount(amountNode, amountTypeToHandle), amount));
}

void GameItemDataHandler::PlusAmountNode(SGNode& amountNode, const GameItemData& data) {
  Store(amountNode, PlusIn(data.AmountType(), ReadAmount(amountNode, data.AmountType()), data.AmountOrZero()));
}

bool GameItemDataHandler::IsAmountNodeGreaterOrEqual(const SGNode& amountNode, const Amount& amount) const {
  return ReadAmount(amountNode, amountTypeToHandle) >= amount;
}

GameItemList GameItemDataHandler::Unpack(const GameItemList& list) {
  GameItemList unpacked;
  // Keeps the order of the list. With the default `ExecuteUnpack`, an item stands for itself and
  // passes through unchanged.
  for (const GameItemPointer& data : list) std::ranges::move(ExecuteUnpack(data), std::back_inserter(unpacked));
  return unpacked;
}

GameItemList GameItemDataHandler::UnpackComplete(const GameItemPointer& data) {
  const auto isNested = [](const GameItemPointer& item) { return GameItemTable::IsNested(item->id); };
  // The first level is unpacked before any test, so an item that is no bundle goes through
  // `ExecuteUnpack` once as well.
  GameItemList list = ExecuteUnpack(data);
  for (int round = 0; std::ranges::any_of(list, isNested); ++round) {
    // Each limit catches a different loop. A bundle that holds only itself keeps the list at one
    // item and is stopped by the rounds; one that holds itself twice doubles the list each round
    // and is stopped by its size, at 131,072 items.
    if (round == kMaxUnpackRounds || list.size() > kMaxUnpackedItems) {
      throw InvalidOperationError("This nested item unpacks without end: " + data->id);
    }
    list = Unpack(list);
  }
  return list;
}

void GameItemDataHandler::Store(SGNode& amountNode, const Amount& amount) {
  WriteAmount(amountNode, amount);
  // Silent during `ExportDataToNode`, which reports by itself, and for a node without a parent,
  // which has no item node to report.
  if (allowCallOnItemNodeChanged && amountNode.Parent()) OnItemNodeChanged(*amountNode.Parent());
}

}  // namespace rq::GameItemSystem
