#pragma once

#include "base/enum_names.h"
#include "ui/windows/window_events.h"

namespace rq::Norvo::WindowSystem {

/// `Null` is a window that has never been opened or closed.
enum class WindowState { Null = -1, Opening, Opened, Closing, Closed };
BOOST_DESCRIBE_ENUM(WindowState, Null, Opening, Opened, Closing, Closed)

/// A request for the transition that begins with the state `kind`.
template <WindowState kind>
struct WindowOption {
  /// The copy shares the parameters.
  WindowOption Clone() const { return *this; }

  float duration = 0.35F;
  float delay = 0;
  bool fireEvent = true;
  WindowParameters parameters;
};

using OpenOption = WindowOption<WindowState::Opening>;
using CloseOption = WindowOption<WindowState::Closing>;

}  // namespace rq::Norvo::WindowSystem
