#pragma once

#include <string>
#include <vector>

#include "games/rovat/feeding/mission_item.h"

namespace rq::RovatFeeding {

class DishManager;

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
