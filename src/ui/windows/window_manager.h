#pragma once

#include <string>
#include <string_view>

#include "ui/windows/window.h"

namespace rq::Norvo::WindowSystem {

/// Finds windows by name, whatever its case. One that is not alive is made from its template under "Window/", and
/// belongs to the active scene.
class WindowManager final : public Component {
 public:
  static constexpr std::string_view rootFolderResource = "Window";

  /// Created on demand. Only the windows that wait for a scene need it.
  static Ref<WindowManager> Instance();
  static void CreateInstanceIfNot();

  /// Finding does not open. These give nothing, after an error line, when there is no template either.
  static Ref<Window> GetWindow(std::string_view windowName);
  static Ref<Window> OpenWindow(std::string_view windowName);
  static Ref<Window> OpenWindowImmediate(std::string_view windowName);
  /// Makes the window, and leaves it closed without raising an event.
  static void PreLoadWindow(std::string_view windowName);

  /// These never load: a window that is not alive is only logged.
  static void CloseWindow(std::string_view windowName);
  static void CloseWindowImmediate(std::string_view windowName);

  static bool IsHasWindowInstance(std::string_view windowName);
  /// False when a living window has that name.
  static bool RegisterWindow(std::string_view windowName, Ref<Window> window);

  /// Opens the window `delay` seconds after the next scene load. Only the last such request counts.
  static void OpenWindowWhenSceneLoaded(std::string windowName, float delay = 0, bool delayIgnoreTimeScale = true);
  static void OpenWindowImmediateWhenSceneLoaded(std::string windowName, float delay = 0,
                                                 bool delayIgnoreTimeScale = true);

  /// How many are opening or opened, leaving out the one called `ignoreWindow`.
  static int CountWindowOpen(std::string_view ignoreWindow = {});

 private:
  void Awake() override;
};

}  // namespace rq::Norvo::WindowSystem
