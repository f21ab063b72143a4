/*
 * Passes clicks on the lose window's two buttons on as its `replay` and `home` events, and holds
 * the overlay after each opening.
 */
#include "games/rovat/common/popup_lose_mode.h"

#include "engine/gui/button.h"
#include "ui/popups/popup_overlay_all.h"

namespace rq::Rovat {

void PopupLoseMode::Describe(Fields& fields) {
  PopupBase::Describe(fields);
  fields("buttonReplay", buttonReplay);
  fields("buttonHome", buttonHome);
}

void PopupLoseMode::Awake() {
  PopupBase::Awake();
  buttonReplay->onClick.Add(this, &PopupLoseMode::ButtonReplay_OnClick);
  buttonHome->onClick.Add(this, &PopupLoseMode::ButtonHome_OnClick);
}

Timeline PopupLoseMode::OpenTimeline() {
  // A local of the timeline, so the hold ends when the wait below does.
  const auto blocked = UI::PopupOverlayAll::Hold();
  co_await RealSeconds(1);
}

}  // namespace rq::Rovat
