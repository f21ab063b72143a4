/*
 * Registers the concrete tab components with the engine's type table, each under its class name.
 * Bases such as TabButtonWithImage stay out, being abstract.
 */
#include "ui/tabs/install.h"

#include "engine/assets/types.h"
#include "ui/tabs/tab_looks.h"
#include "ui/tabs/tab_motor_dot_simple.h"
#include "ui/tabs/tab_scrolling.h"
#include "ui/tabs/tab_view.h"

namespace rq {

void InstallTabs() {
  using namespace Norvo::TabSystem;
  // The name is a separate string, so renaming a class leaves its registered name unchanged until
  // that is edited too.
  Types::Register<TabButtonChangeColor>("TabButtonChangeColor");
  Types::Register<TabButtonChangeSprite>("TabButtonChangeSprite");
  Types::Register<TabButtonChangeUI>("TabButtonChangeUI");
  Types::Register<TabButtonDoNothing>("TabButtonDoNothing");
  Types::Register<TabContentChangeActive>("TabContentChangeActive");
  Types::Register<TabContentDoNothing>("TabContentDoNothing");
  Types::Register<TabInteractiveScrollViewSimple>("TabInteractiveScrollViewSimple");
  Types::Register<TabMotorDotSimple>("TabMotorDotSimple");
  Types::Register<TabMotorScrollViewSimple>("TabMotorScrollViewSimple");
  Types::Register<TabView>("TabView");
}

}  // namespace rq
