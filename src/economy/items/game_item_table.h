#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "economy/items/game_item_data.h"
#include "toolkit/tables/so_table_by_id.h"

namespace rq {
class Sprite;
}

namespace rq::GameItemSystem {

class GameItemDataHandler;

enum class GameItemType { Null = -1, Normal, Money, Energy };
BOOST_DESCRIBE_ENUM(GameItemType, Null, Normal, Money, Energy)

/// One kind of item.
class GameItemRow {
 public:
  static constexpr const char* defaultNameSpace = "GameItemSystem";
  static constexpr const char* defaultDataHandlerClassName = "GameItemSystem.GameItemDataHandler";
  static constexpr const char* defaultParentLinkIcon = "Database/Game Item/Icon";

  void Describe(Fields& fields);

  /// Loaded on first use; empty while there is no such sprite.
  Ref<Sprite> Icon() const;
  /// Made on first use. Throws `KeyNotFoundError` when `dataHandlerClass` names no handler.
  GameItemDataHandler& DataHandler() const;

  std::string id;
  GameItemType type = GameItemType::Normal;
  AmountType amountType = AmountType::Long;
  bool isSingleton = true;  ///< One amount for the id, rather than one entry for each acquisition.
  bool isNested = false;    ///< A bundle that unpacks into other items.
  std::string keyName;
  std::string parentLinkIcon;  ///< The icon's resource folder; empty means the default.
  std::string linkIcon;
  std::string dataHandlerClass;  ///< Empty means `GameItemDataHandler` itself.

 private:
  mutable Ref<Sprite> icon;
  mutable std::shared_ptr<GameItemDataHandler> dataHandler;
};

/// The catalogue of everything that a player can own. Unless it says otherwise, a lookup of an id that has no row logs
/// that and throws `KeyNotFoundError`.
class GameItemTable final
    : public Norvo::DataTableSystem::SoTableSystem::SoTableOneId<GameItemTable, GameItemRow, std::string> {
 public:
  static const GameItemRow& RequireRow(const std::string& id);

  /// Each throws without logging.
  static GameItemType GetType(const std::string& id);
  static AmountType GetAmountType(const std::string& id);

  static bool IsSingleton(const std::string& id) { return RequireRow(id).isSingleton; }
  static bool IsNested(const std::string& id) { return RequireRow(id).isNested; }
  static GameItemDataHandler& GetDataHandler(const std::string& id) { return RequireRow(id).DataHandler(); }
  /// A new instance of the row's kind, without id or amount.
  static GameItemPointer CreateDataInstance(const std::string& id);
  static GameItemPointer CreateDataInstanceFromJson(std::string_view json);
  /// Logs and gives no sprite for an id that has no row.
  static Ref<Sprite> GetIcon(const std::string& id);

 private:
  std::string_view MainPath() const override { return "Database/Game Item"; }
  std::string GetRowId(const GameItemRow& row) const override { return row.id; }
};

}  // namespace rq::GameItemSystem
