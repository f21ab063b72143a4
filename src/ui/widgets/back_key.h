#pragma once

#include "engine/scene/component.h"

namespace rq::UI {

/// Marks its object as the way back, for Escape and a phone's Back key: the key taps it, as a finger would. Of the ways
/// back that a tap would reach now, the one on the topmost canvas answers, so the top popup's goes before the screen's
/// under it; where none is reachable, or a text field has the keyboard, the key does nothing.
///
///     BackKey: {}
class BackKey final : public Component {
 public:
  /// The engine's step, once a frame after the pointer's.
  static void Answer();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace rq::UI
