/*
 * Enters each concrete window component in the type registry under a string equal to its class
 * name.
 */
#include "ui/windows/install.h"

#include "engine/assets/types.h"
#include "ui/windows/anim/window_anim_animator.h"
#include "ui/windows/anim/window_anim_tween.h"
#include "ui/windows/library_window_template.h"
#include "ui/windows/window_avatar.h"
#include "ui/windows/window_manager_links.h"
#include "ui/windows/window_sorting_database.h"

namespace rq {

void InstallWindows() {
  using namespace Norvo::WindowSystem;
  // A component added to this group needs its own line to be known by name. WindowAnim and
  // WindowAnimTween are left out because they are abstract. The strings are independent of the C++
  // names, so renaming a class does not change its registered name.
  Types::Register<AddToWindowManagerRuntime>("AddToWindowManagerRuntime");
  Types::Register<LibraryWindowTemplate>("LibraryWindowTemplate");
  Types::Register<Window>("Window");
  Types::Register<WindowAnimAnimator>("WindowAnimAnimator");
  Types::Register<WindowAnimTweenFade>("WindowAnimTweenFade");
  Types::Register<WindowAnimTweenFadeAndScaleMirror>("WindowAnimTweenFadeAndScaleMirror");
  Types::Register<WindowAnimTweenFadeAndScaleUp>("WindowAnimTweenFadeAndScaleUp");
  Types::Register<WindowAnimTweenPingPong>("WindowAnimTweenPingPong");
  Types::Register<WindowAvatar>("WindowAvatar");
  Types::Register<WindowManager>("WindowManager");
  Types::Register<WindowManagerMethodShortcut>("WindowManagerMethodShortcut");
  Types::Register<WindowSortingDatabase>("WindowSortingDatabase");
}

}  // namespace rq
