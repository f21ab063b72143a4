#pragma once

#include <string>
#include <vector>

#include "ui/popups/popup_base.h"

namespace rq {
namespace Norvo::UI {
class GameItemEmissionAndFlyEffectUI;
}
namespace RovatFeeding {
class RovatMissionItemUI_InShop;
}
}  // namespace rq

namespace rq::UI {

/// The window that sells the feeding mode's mission items for coins.
class PopupShopRovatMissionItem final : public PopupBase {
 public:
  using ShopRow = RovatFeeding::RovatMissionItemUI_InShop;

  /// The scene's own, which is made on first use.
  static Ref<PopupShopRovatMissionItem> GetWindow();
  static Ref<PopupShopRovatMissionItem> OpenWindow();

  void Describe(Fields& fields) override;

  /// Replaces its rows with one for each entry of the price table.
  void LoadAllItem();
  /// Buys one, or tells the player that the coins are too few.
  void ItemUI_OnClickBuy(const ShopRow& item);

 private:
  /// Where a bought item flies to.
  struct DestPointForItemFlyInfo {
    void Describe(Fields& fields);

    std::string id;
    Ref<GameObject> point;
  };

  void Start() override { LoadAllItem(); }

  Ref<GameObject> itemContainer;
  Ref<ShopRow> rowTemplate;
  Ref<Norvo::UI::GameItemEmissionAndFlyEffectUI> itemFlyEffect;
  std::vector<DestPointForItemFlyInfo> listDestPointForItemFlyEffect;
};

}  // namespace rq::UI
