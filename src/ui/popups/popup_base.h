#pragma once

#include "ui/windows/window.h"

namespace rq::UI {

using Norvo::WindowSystem::WindowEventData;

/// Base of a window's controller: it turns the window's four events into hooks. The window is by default the nearest on
/// or above its own object. A subclass that overrides `Describe` or `Awake` calls this class's first.
class PopupBase : public Component {
 public:
  void Describe(Fields& fields) override { fields("window", window); }

  Ref<Norvo::WindowSystem::Window> Window() const;

 protected:
  void Awake() override;

  virtual void OnWindowOpen(const WindowEventData& /*eventData*/) {}
  virtual void OnWindowOpened(const WindowEventData& /*eventData*/) {}
  virtual void OnWindowClose(const WindowEventData& /*eventData*/) {}
  virtual void OnWindowClosed(const WindowEventData& /*eventData*/) {}

 private:
  Ref<Norvo::WindowSystem::Window> window;
};

}  // namespace rq::UI
