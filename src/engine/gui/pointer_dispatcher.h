#pragma once

#include <vector>

#include "engine/gui/pointer_handlers.h"

namespace rq {

/// Turns each frame's `Input` into calls on the pointer handlers.
class PointerDispatcher {
 public:
  void Dispatch();

  /// Presses and releases `object` as a tap at its middle would, without moving the pointer: its nearest press handler,
  /// on it or above it, hears the press, the release and the click.
  static void Tap(GameObject& object);

 private:
  void Hover();
  void Press();
  void Drag();
  void Release();

  PointerEvent event;
  /// The object under the pointer, and all above it.
  std::vector<Ref<GameObject>> hovered;
  Ref<GameObject> pressed;
  Ref<GameObject> dragged;
  bool dragBegun = false;
};

}  // namespace rq
