#pragma once

#include "engine/scene/component.h"
#include "ui/windows/window_events.h"

namespace rq::Norvo::WindowSystem {

/// The look of a window's transitions. Each request cancels the one before, whose `onFinished` is then never called.
class WindowAnim : public Component {
 public:
  virtual void Open(Window& window, float duration, bool ignoreTimeScale, const WindowParameters& parameters,
                    Action onFinished) = 0;
  virtual void Close(Window& window, float duration, bool ignoreTimeScale, const WindowParameters& parameters,
                     Action onFinished) = 0;
  virtual void OpenImmediate(Window& window, const WindowParameters& parameters) = 0;
  virtual void CloseImmediate(Window& window, const WindowParameters& parameters) = 0;
};

}  // namespace rq::Norvo::WindowSystem
