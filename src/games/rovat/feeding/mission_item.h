#pragma once

#include <string>
#include <vector>

#include "games/rovat/feeding/pulsing.h"

namespace rq {
class Image;
class Text;
namespace UI {
class DraggableUI;
}
}  // namespace rq

namespace rq::RovatFeeding {

class DishManager;

/// One slot of the item bar: an item's icon, which can be dragged, and how many the player owns.
class MissionItem final : public Pulsing {
 public:
  void Describe(Fields& fields) override;

  const std::string& ItemId() const { return itemId; }
  Ref<rq::UI::DraggableUI> DraggableUI() const { return draggableUI; }

  void UpdateAmount();

 private:
  void Awake() override;
  void Start() override;

  void OnGameItemChanged(const std::string& changedId);

  std::string itemId;
  Ref<Image> imageIcon;
  Ref<Text> textAmount;
  Ref<rq::UI::DraggableUI> draggableUI;
};

/// The item bar, which judges where its items are dropped.
class MissionItemManager final : public Component {
 public:
  void Describe(Fields& fields) override { fields("listMissionItem", listMissionItem); }

  /// An item that is let go over the bar stays there; one that the player lacks gets a pointer to the shop.
  void OnEndDrag(const MissionItem& item);
  bool IsPointerOverThis() const;
  /// Completes that item's tutorial, if it is running.
  void CheckTutorial(const MissionItem& item);

  /// Carries the id of an owned item that was dropped outside the bar. The listener spends it.
  Event<const std::string&> onUseItem;

 private:
  void Awake() override;

  Ref<DishManager> FindDishManager();

  std::vector<Ref<MissionItem>> listMissionItem;
  Ref<DishManager> dishManager;
};

}  // namespace rq::RovatFeeding
