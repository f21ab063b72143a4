#pragma once

#include <string>

#include "ui/windows/window_manager.h"

namespace rq::Norvo::WindowSystem {

/// Lets the manager find a window that is part of a scene: by default its own object's, under that object's name.
class AddToWindowManagerRuntime final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("windowName", windowName);
    fields("window", window);
  }

 private:
  void Awake() override {
    WindowManager::RegisterWindow(windowName.empty() ? Object().name : windowName,
                                  window ? window : GetComponent<Window>());
  }

  std::string windowName;
  Ref<Window> window;
};

/// Offers the manager to wired events: `{call: WindowManagerMethodShortcut.OpenWindow, with: popup setting}`.
class WindowManagerMethodShortcut final : public Component {
 public:
  static void OpenWindow(const std::string& windowName) { WindowManager::OpenWindow(windowName); }
  static void CloseWindow(const std::string& windowName) { WindowManager::CloseWindow(windowName); }

  void Describe(Fields& fields) override {
    fields.Method<std::string>("OpenWindow", OpenWindow);
    fields.Method<std::string>("CloseWindow", CloseWindow);
  }
};

}  // namespace rq::Norvo::WindowSystem
