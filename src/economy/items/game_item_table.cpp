/*
 * Finds catalogue rows by id and gets from them an item's type, icon, handler or a new instance. A
 * row loads its icon and creates its handler on first use and keeps both, so later calls reuse
 * them. Requests for an unknown id throw, except for the icon, which comes back empty.
 */
#include "economy/items/game_item_table.h"

#include "base/errors.h"
#include "economy/items/game_item_data_handler.h"
#include "engine/assets/resources.h"
#include "engine/assets/types.h"
#include "engine/render/sprite.h"

namespace rq::GameItemSystem {
namespace {

// Turns a missing row into an exception, so that callers can use the result without a null check.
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
  if (!icon) {
    // A parent of "Icons" and a link of "coin" load "Icons/coin"; a row without a parent uses the
    // default one.
    icon = Resources::Load<Sprite>((parentLinkIcon.empty() ? defaultParentLinkIcon : parentLinkIcon) + "/" + linkIcon);
  }
  return icon;
}

GameItemDataHandler& GameItemRow::DataHandler() const {
  if (!dataHandler) {
    const std::string prefix = std::string(defaultNameSpace) + ".";
    const std::string fullName = dataHandlerClass.empty() ? defaultDataHandlerClassName : prefix + dataHandlerClass;
    // `Types` is asked for the name without its namespace, while the error below shows the full
    // one. The cut is by length, so the default class name must begin with the same prefix.
    dataHandler = Types::Create<GameItemDataHandler>(fullName.substr(prefix.size()));
    if (!dataHandler) throw KeyNotFoundError("Cannot found GameItemDataHandler class type: " + fullName);
    // The handler serves this one row: its new instances and its amount operations take their kind
    // from here, so both fields must be set before it is handed out.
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
  // The id is read first because it selects the handler, which then reads the rest from the same
  // parsed object.
  return GetDataHandler(object.GetValueOrDefault(GameItemDataField::id, "").Value()).ExportJsonObjToData(object);
}

Ref<Sprite> GameItemTable::GetIcon(const std::string& id) {
  const GameItemRow* row = GetRowByIdWithLog(id);
  // An unknown id gives an empty icon instead of an exception, so a display can carry on without
  // one.
  return row ? row->Icon() : Ref<Sprite>();
}

}  // namespace rq::GameItemSystem
