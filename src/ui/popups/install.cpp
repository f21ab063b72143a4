/*
 * Registers the shared popup components by name, among them `PopupBase` itself, which an object
 * can carry with its empty hooks.
 */
#include "ui/popups/install.h"

#include "engine/assets/types.h"
#include "ui/popups/button_mini_game_level.h"
#include "ui/popups/popup_overlay_all.h"
#include "ui/popups/popup_speak.h"

namespace rq {

void InstallPopups() {
  using namespace UI;
  Types::Register<ButtonMiniGameLevel>("ButtonMiniGameLevel");
  Types::Register<PopupBase>("PopupBase");
  Types::Register<PopupOverlayAll>("PopupOverlayAll");
  Types::Register<PopupSpeak>("PopupSpeak");
}

}  // namespace rq
