#pragma once

#include <string>

#include "engine/scene/component.h"

namespace rq {
class Button;
class Image;
class Text;
}  // namespace rq

namespace rq::RovatFeeding {

/// One line of the shop: an item, what it is for, and the button that buys it.
class RovatMissionItemUI_InShop final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<Image> ImageIcon() const { return imageIcon; }
  /// Shows the item that `id` names.
  void UpdateUI();
  void ButtonBuy_OnClick() { onClickBuy.Invoke(); }

  std::string id;
  Event<> onClickBuy;

 private:
  void Awake() override;

  Ref<Button> buttonBuy;
  Ref<Image> imageIcon;
  Ref<Text> textPrice;
  Ref<Text> textTitle;
  Ref<Text> textPurpose;
};

}  // namespace rq::RovatFeeding
