#pragma once

#include <string>

#include "engine/scene/component.h"

namespace rq {
class Button;
class Text;
}  // namespace rq

namespace rq::CheatSystem {

/// One of the panel's buttons; by default the one on its own object.
class ButtonCheatBase : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  virtual void Button_OnClick() = 0;

  Ref<Button> button;
};

/// A button whose text says what a click would do. It is rewritten when the button is enabled and after each click.
class LabelledButtonCheat : public ButtonCheatBase {
 public:
  void Describe(Fields& fields) override;

 private:
  virtual std::string Label() const = 0;

  void Awake() final;
  void OnEnable() final { RewriteLabel(); }
  void RewriteLabel();

  Ref<Text> textButton;
};

}  // namespace rq::CheatSystem
