/*
 * Gives `Types` a name for each of the screen components. The name is the class's own without its
 * namespaces, so a class of the same name from another namespace would need a different one here.
 */
#include "ui/screen/install.h"

#include "engine/assets/types.h"
#include "ui/screen/fit_height_in_screen.h"
#include "ui/screen/gui_camera.h"
#include "ui/screen/parallax_with_acceleration.h"
#include "ui/screen/safe_area.h"
#include "ui/screen/screen_in_world.h"
#include "ui/screen/view_anchor.h"

namespace rq {

void InstallScreen() {
  Types::Register<ScreenInWorld>("ScreenInWorld");
  Types::Register<Norvo::UI::SafeAreaSystem::SafeArea>("SafeArea");
  Types::Register<Norvo::UI::GUICamera>("GUICamera");
  Types::Register<Norvo::UI::SetGUICameraForCanvas>("SetGUICameraForCanvas");
  Types::Register<ParallaxWithAcceleration>("ParallaxWithAcceleration");
  Types::Register<UI::FitHeightInScreen>("FitHeightInScreen");
  Types::Register<ViewAnchor>("ViewAnchor");
}

}  // namespace rq
