/*
 * Passes requests on to originalWindow and mirrors what comes back. The first request subscribes
 * to that window's four events, and each of them then updates the state here and fires the
 * avatar's own event.
 */
#include "ui/windows/window_avatar.h"

namespace rq::Norvo::WindowSystem {

void WindowAvatar::Describe(Fields& fields) {
  Window::Describe(fields);
  fields("originalWindow", originalWindow);
}

void WindowAvatar::OpenWithOption(const OpenOption& option) {
  // Must precede forwarding, as the request may fire events before it returns.
  InitIfNot();
  originalWindow->OpenWithOption(option);
}

void WindowAvatar::CloseWithOption(const CloseOption& option) {
  InitIfNot();
  originalWindow->CloseWithOption(option);
}

void WindowAvatar::SetWindowState(WindowState previous, WindowState current) {
  preWindowState = previous;
  windowState = current;
}

void WindowAvatar::InitIfNot() {
  // Subscribing twice would raise every repeated event twice.
  if (std::exchange(initialized, true)) return;
  const auto repeat = [this](WindowEngineEvent& source, void (Window::*fire)(const WindowEventData&)) {
    source.Add(this, [this, fire](const WindowEventData& eventData) {
      // Copied before firing, so that listeners who query the avatar see the state belonging to
      // the event.
      SetWindowState(originalWindow->preWindowState, originalWindow->windowState);
      (this->*fire)(eventData);
    });
  };
  WindowEvents& events = originalWindow->windowEvents;
  repeat(events.onOpen, &Window::FireEvent_OnOpen);
  repeat(events.onOpened, &Window::FireEvent_OnOpened);
  repeat(events.onClose, &Window::FireEvent_OnClose);
  repeat(events.onClosed, &Window::FireEvent_OnClosed);
}

}  // namespace rq::Norvo::WindowSystem
