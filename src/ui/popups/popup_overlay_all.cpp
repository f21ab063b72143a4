/*
 * Counts the holds in one static counter and opens or closes the overlay window by its name.
 */
#include "ui/popups/popup_overlay_all.h"

#include "core/first_instance.h"
#include "core/norvo_rx.h"
#include "ui/windows/window_manager.h"

namespace rq::UI {
namespace {

using Norvo::WindowSystem::WindowManager;

constexpr std::string_view kWindowName = "Popup Overlay All";

}  // namespace

PopupOverlayAll::Holder PopupOverlayAll::Hold() {
  Show();
  Holder holder;
  holder.held = true;
  return holder;
}

void PopupOverlayAll::Show() {
  ++showQueueCount;
  WindowManager::OpenWindow(kWindowName);
}

void PopupOverlayAll::Hide() {
  // After two `Show` calls the first `Hide` leaves 1 and the second closes the window. A surplus
  // one reaches -1, which `HideForce` sets back to 0.
  if (--showQueueCount <= 0) HideForce();
}

void PopupOverlayAll::HideDelay(float delay) { NorvoRx::RunActionDelayUnscaledTime(Hide, delay); }

void PopupOverlayAll::HideForce() {
  showQueueCount = 0;
  WindowManager::CloseWindow(kWindowName);
}

void PopupOverlayAll::Awake() { KeepFirstInstance(instance, *this); }

void PopupOverlayAll::OnDisable() {
  // Another instance must not clear the registered one.
  if (instance.Get() == this) instance = nullptr;
}

}  // namespace rq::UI
