/*
 * Fades an object through its own canvas group, so a second call reuses the group that the first
 * one added.
 */
#include "shell/cheats/cheat_utility.h"

#include "engine/gui/canvas_group.h"

namespace rq::CheatSystem {

void CheatUtility::SetFadeUI(GameObject& ui, float fade) {
  const auto group = ui.GetComponent<CanvasGroup>();
  (group ? group : ui.AddComponent<CanvasGroup>())->alpha = fade;
}

}  // namespace rq::CheatSystem
