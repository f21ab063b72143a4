#pragma once

#include <string>

#include "games/rovat/feeding/pulsing.h"

namespace rq {
class Image;
class Text;
namespace UI {
class DraggableUI;
}
}  // namespace rq

namespace rq::RovatFeeding {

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

}  // namespace rq::RovatFeeding
