#pragma once

#include "ui/popups/popup_base.h"

namespace rq {
class Button;
}  // namespace rq

namespace rq::UI {

/// The choice between the two characters. It stays open under the choice of game that it leads to.
class PopupSelectPlayer final : public PopupBase {
 public:
  static Ref<PopupSelectPlayer> Get();

  void Describe(Fields& fields) override;

 private:
  void Awake() override;

  Ref<Button> buttonCharacterRovat;
  Ref<Button> buttonCharacterQuendle;
  Ref<Button> buttonBack;
};

}  // namespace rq::UI
