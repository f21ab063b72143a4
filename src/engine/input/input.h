#pragma once

#include <span>
#include <string>

#include "engine/math/vector.h"

/// The player's pointer (the mouse, or the first finger) and keyboard. The answers stand still during a frame, and
/// positions are `Screen` pixels. Main thread only.
namespace rq::Input {

enum class Key { Text, Backspace, Enter, Escape };

/// One editing key, or with `Key::Text` some typed UTF-8.
struct Keystroke {
  Key key = Key::Text;
  std::string text;
};

/// Where the pointer is, or was last.
Vec2 PointerPosition();
/// Whether it was pressed in this frame.
bool PointerDown();
/// True from the frame of the press up to, but not in, the frame of the release.
bool PointerHeld();
/// Whether it was released in this frame.
bool PointerUp();

/// What was typed in this frame, in order.
std::span<const Keystroke> Keystrokes();

/// A host's reports. A frame takes them up to and including one press or release, so the shortest tap lasts two frames
/// and each of its ends is seen where it happened. Presses and keys are dropped while the application is paused.
void QueueMove(Vec2 position);
void QueuePress(Vec2 position);
void QueueRelease(Vec2 position);
void QueueText(std::string text);
void QueueKey(Key key);

/// The engine's own step: takes this frame's share of the queue.
void BeginFrame();

}  // namespace rq::Input
