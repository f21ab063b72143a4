/*
 * Shows one level's number and lock, and forwards the clicks of its inner button to `onClick`.
 */
#include "ui/popups/button_mini_game_level.h"

#include "engine/gui/button.h"
#include "engine/gui/text.h"
#include "ui/widgets/gray_effect.h"

namespace rq::UI {

void ButtonMiniGameLevel::Describe(Fields& fields) {
  fields("level", level);
  fields("button", button);
  fields("textLevel", textLevel);
  fields("grayEffect", grayEffect);
  fields("lockMark", lockMark);
}

void ButtonMiniGameLevel::SetLocked(bool locked) {
  // Changes the flag and the looks; `button` itself is not disabled.
  isLocked = locked;
  lockMark->SetActive(locked);
  grayEffect->SetGray(locked);
}

void ButtonMiniGameLevel::Awake() { button->onClick.Add(this, &ButtonMiniGameLevel::Button_OnClick); }

// The label is written once, from `level` as it is at this point.
void ButtonMiniGameLevel::Start() { textLevel->SetText(fmt::format("Level {}", level)); }

}  // namespace rq::UI
