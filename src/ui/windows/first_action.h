#pragma once

#include "base/enum_names.h"
#include "engine/assets/fields.h"

namespace rq::Norvo::WindowSystem {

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

}  // namespace rq::Norvo::WindowSystem
