/*
 * Connects a button's click to the action its subclass supplies, and for labelled buttons to a
 * rewrite of the text as well.
 */
#include "shell/cheats/button_cheat_base.h"

#include "engine/gui/button.h"
#include "engine/gui/text.h"

namespace rq::CheatSystem {

void ButtonCheatBase::Describe(Fields& fields) { fields("button", button); }

void ButtonCheatBase::Awake() {
  if (!button) button = GetComponent<Button>();
  button->onClick.Add(this, &ButtonCheatBase::Button_OnClick);
}

void LabelledButtonCheat::Describe(Fields& fields) {
  ButtonCheatBase::Describe(fields);
  fields("textButton", textButton);
}

void LabelledButtonCheat::Awake() {
  // The base adds the action first, so that the label is rewritten from the state the click has
  // left.
  ButtonCheatBase::Awake();
  button->onClick.Add(this, &LabelledButtonCheat::RewriteLabel);
}

void LabelledButtonCheat::RewriteLabel() { textButton->SetText(Label()); }

}  // namespace rq::CheatSystem
