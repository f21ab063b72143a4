#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "games/hub_return.h"

namespace rq {
class Button;
}  // namespace rq

namespace rq::UI {

/// The hub: one of its backgrounds at random, and the ways to the characters and the settings.
class MainMenuManager final : public Component {
 public:
  /// Set, it makes the hub open the character choice as it is created, and is cleared then.
  static inline bool& OpenPopupSelectPlayer = HubReturn::openPopupSelectPlayer;

  static void ButtonPlay_OnClick();
  static void ButtonSetting_OnClick();

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Start() override;

  Ref<Button> buttonSetting;
  Ref<Button> buttonPlay;
  std::vector<Ref<GameObject>> animBG;
};

}  // namespace rq::UI
