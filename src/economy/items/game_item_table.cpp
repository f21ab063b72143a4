#include "economy/items/game_item_table.h"

#include "base/errors.h"
#include "economy/items/game_item_data_handler.h"
#include "engine/assets/resources.h"
#include "engine/assets/types.h"
#include "engine/render/sprite.h"

namespace rq::GameItemSystem {
namespace {

constexpr const char* kDefaultParentLinkIcon = "Database/Game Item/Icon";

const GameItemRow& Require(const GameItemRow* row, const std::string& id) {
  if (!row) throw KeyNotFoundError("Cannot find GameItem row with id: " + id);
  return *row;
}

}  // namespace

void GameItemRow::Describe(Fields& fields) {
  fields("id", id);
  fields("type", type);
  fields("amountType", amountType);
  fields("isSingleton", isSingleton);
  fields("isNested", isNested);
  fields("keyName", keyName);
  fields("parentLinkIcon", parentLinkIcon);
  fields("linkIcon", linkIcon);
  fields("dataHandlerClass", dataHandlerClass);
}

Ref<Sprite> GameItemRow::Icon() const {
  if (!icon)
    icon = Resources::Load<Sprite>((parentLinkIcon.empty() ? kDefaultParentLinkIcon : parentLinkIcon) + "/" + linkIcon);
  return icon;
}

GameItemDataHandler& GameItemRow::DataHandler() const {
  if (!dataHandler) {
    dataHandler = dataHandlerClass.empty() ? std::make_unique<GameItemDataHandler>()
                                           : Types::Create<GameItemDataHandler>(dataHandlerClass);
    if (!dataHandler)
      throw KeyNotFoundError("Cannot found GameItemDataHandler class type: GameItemSystem." + dataHandlerClass);
    dataHandler->idToHandle = id;
    dataHandler->amountTypeToHandle = amountType;
  }
  return *dataHandler;
}

const GameItemRow& GameItemTable::RequireRow(const std::string& id) { return Require(GetRowByIdWithLog(id), id); }

GameItemType GameItemTable::GetType(const std::string& id) { return Require(GetRowById(id), id).type; }

AmountType GameItemTable::GetAmountType(const std::string& id) { return Require(GetRowById(id), id).amountType; }

GameItemPointer GameItemTable::CreateDataInstance(const std::string& id) {
  return GetDataHandler(id).CreateDataInstance();
}

GameItemPointer GameItemTable::CreateDataInstanceFromJson(std::string_view json) {
  const auto object = Norvo::SaveGameSystem::SGJson::Parse(json);
  return GetDataHandler(object.GetValueOrDefault(GameItemDataField::kId, "").Value()).ExportJsonObjToData(object);
}

Ref<Sprite> GameItemTable::GetIcon(const std::string& id) {
  const GameItemRow* row = GetRowByIdWithLog(id);
  return row ? row->Icon() : Ref<Sprite>();
}

}  // namespace rq::GameItemSystem
