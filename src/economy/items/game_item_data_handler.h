#pragma once

#include <string>
#include <string_view>

#include "economy/items/game_item_data.h"
#include "engine/assets/describable.h"
#include "savegame/json/sg_json_node.h"
#include "savegame/save_game.h"

namespace rq::GameItemSystem {

/// What happens to the stored amount: it is replaced, added to, or left alone.
enum class ExportAmountDataToNodeMode { Override, Plus, Nothing };

/// Moves one catalogue row's items between memory, the save tree and JSON. An item that needs more gets a subclass,
/// registered with `Types` and named in its row.
class GameItemDataHandler : public Describable {
 public:
  using SGJsonNode = Norvo::SaveGameSystem::SGJsonNode;

  /// A new instance without id or amount.
  virtual GameItemPointer CreateDataInstance();

  /// Each finds the row by the instance's id, and throws `KeyNotFoundError` when there is none.
  void ExportDataToNode(const GameItemData& data, SGNode& itemNode, ExportAmountDataToNodeMode mode);
  void ExportNodeToData(SGNode& itemNode, GameItemData& data);

  /// The object is {"id":"coin","amount":5}, with "nftId" when there is one. Every amount reads back exactly.
  void ExportDataToJsonObj(const GameItemData& data, const SGJsonNode& object);
  void ExportJsonObjToData(const SGJsonNode& object, GameItemData& data);
  GameItemPointer ExportJsonObjToData(const SGJsonNode& object);
  void ExportJsonToData(std::string_view json, GameItemData& data);
  GameItemPointer ExportJsonToData(std::string_view json);

  /// Each works in the row's kind, and then calls `OnItemNodeChanged` with the node's parent.
  void SetAmountNode(SGNode& amountNode, const Amount& amount);
  void PlusAmountNode(SGNode& amountNode, const Amount& amount);
  void MinusAmountNode(SGNode& amountNode, const Amount& amount);
  /// Works in the instance's kind.
  void PlusAmountNode(SGNode& amountNode, const GameItemData& data);
  bool IsAmountNodeGreaterOrEqual(const SGNode& amountNode, const Amount& amount) const;

  /// What a bundle holds, one level down.
  GameItemList Unpack(const GameItemPointer& data) { return ExecuteUnpack(data); }
  GameItemList Unpack(const GameItemList& list);
  /// Unpacks until no nested item is left. Throws `InvalidOperationError` when that does not come to an end.
  GameItemList UnpackComplete(const GameItemPointer& data);

  std::string idToHandle;
  AmountType amountTypeToHandle = AmountType::Undefined;

 protected:
  /// Each runs after the id and the amount have been moved.
  virtual void ExecuteExportDataToNode(const GameItemData&, SGNode& /*itemNode*/) {}
  virtual void ExecuteExportNodeToData(SGNode& /*itemNode*/, GameItemData&) {}
  virtual void ExecuteExportDataToJsonObj(const GameItemData&, const SGJsonNode& /*object*/) {}
  virtual void ExecuteExportJsonObjToData(const SGJsonNode& /*object*/, GameItemData&) {}
  virtual GameItemList ExecuteUnpack(const GameItemPointer& data) { return {data}; }
  /// Runs once for each write of an item.
  virtual void OnItemNodeChanged(SGNode& /*itemNode*/) {}

 private:
  void Store(SGNode& amountNode, const Amount& amount);

  bool allowCallOnItemNodeChanged = true;
};

}  // namespace rq::GameItemSystem
