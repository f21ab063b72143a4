#pragma once

#include "ui/windows/window.h"

namespace rq::Norvo::WindowSystem {

/// Stands for another window: it forwards every request, and from the first one on repeats that window's events and
/// takes over its state with each.
class WindowAvatar final : public Window {
 public:
  void Describe(Fields& fields) override;

  void OpenWithOption(const OpenOption& option) override;
  void CloseWithOption(const CloseOption& option) override;
  GameObject& GetWindowObject() const override { return originalWindow->GetWindowObject(); }

  void SetWindowState(WindowState previous, WindowState current);

 private:
  void InitIfNot();

  Ref<Window> originalWindow;
  bool initialized = false;
};

}  // namespace rq::Norvo::WindowSystem
