/*
 * Finds the popup's window and subscribes the four hooks to its events in `Awake`, which needs
 * that window to exist.
 */
#include "ui/popups/popup_base.h"

namespace rq::UI {

Ref<Norvo::WindowSystem::Window> PopupBase::Window() const {
  // An assigned window wins over the search.
  return window ? window : Object().GetComponentInParent<Norvo::WindowSystem::Window>();
}

void PopupBase::Awake() {
  auto& events = Window()->windowEvents;
  events.onOpen.Add(this, &PopupBase::OnWindowOpen);
  events.onOpened.Add(this, &PopupBase::OnWindowOpened);
  events.onClose.Add(this, &PopupBase::OnWindowClose);
  events.onClosed.Add(this, &PopupBase::OnWindowClosed);
}

}  // namespace rq::UI
