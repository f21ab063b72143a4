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

/// What a window does by itself, unless it has been told to open or close before.
struct FirstAction {
  /// `Start` is one frame after the window is enabled.
  enum class WhenType { Awake, FirstEnable, Start };
  BOOST_DESCRIBE_NESTED_ENUM(WhenType, Awake, FirstEnable, Start)
  enum class ActionType { Open, OpenImmediate, Close, CloseImmediate };
  BOOST_DESCRIBE_NESTED_ENUM(ActionType, Open, OpenImmediate, Close, CloseImmediate)

  void Describe(Fields& fields) {
    fields("when", when);
    fields("actionType", actionType);
    fields("fireEvent", fireEvent);
    fields("delay", delay);
  }

  WhenType when = WhenType::Start;
  ActionType actionType = ActionType::Open;
  bool fireEvent = true;
  float delay = 0;
};

/// Whether opening brings the window's canvas to the top of a sorting layer, and of which.
struct WindowSortingConfig {
  void Describe(Fields& fields) {
    fields("useWindowSorting", useWindowSorting);
    fields("windowSortingLayerId", windowSortingLayerId);
  }

  bool useWindowSorting = false;
  int windowSortingLayerId = 0;
};

}  // namespace rq::Norvo::WindowSystem
