/*
 * Plays the part of a finger on the headless host: each action finds a point, queues input there
 * and runs a frame for the game to take it in. `pointer` remembers where the finger is, so Release
 * and Glide start from the last press or move. Waiting runs the host until a condition holds, and
 * throws when the limit passes.
 */
#include "playtest/play_driver.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/errors.h"
#include "engine/gui/pointer_query.h"
#include "engine/input/input.h"
#include "engine/render/offscreen.h"
#include "engine/render/rich_text.h"
#include "engine/scene/scenes.h"

namespace rq {

void PlayDriver::Wait(double seconds) { host.Run(seconds); }

void PlayDriver::Until(std::string_view what, const std::function<bool()>& condition, double limit) {
  if (host.RunUntil(condition, limit)) return;
  throw Error(fmt::format("Waited {} s for {}, in the scene \"{}\"", limit, what, Scenes::ActiveName()));
}

void PlayDriver::UntilScene(std::string_view name) {
  Until(fmt::format("the scene \"{}\"", name), [&] { return Scenes::ActiveName() == name; });
}

void PlayDriver::UntilVisible(const Target& target) {
  Until(target.Description() + " to be visible", [&] { return IsVisible(target); });
}

void PlayDriver::UntilGone(const Target& target) {
  Until(target.Description() + " to go", [&] { return !IsVisible(target); });
}

void PlayDriver::Tap(const Target& target) {
  std::optional<Vec2> point;
  // The condition also stores the point it finds, so the press goes exactly where the last check
  // succeeded.
  if (!host.RunUntil([&] { return (point = ReachablePoint(target)).has_value(); }, kPatience)) {
    const auto cover = UiObjectAt(PointOf(target));
    throw Error(fmt::format("{} cannot be pressed; a press there meets {}", target.Description(),
                            cover ? cover->Path() : "no UI"));
  }
  // Noted before the press, because the frame that Press runs may already move the control.
  const auto pressed = UiObjectAt(*point);
  Press(*point);
  // The finger stays on a control that moves away under it, as one does while its window pops in.
  if (!target.FixedPoint() && pressed && UiObjectAt(pointer) != pressed && CanTap(pressed)) pointer = PointOf(pressed);
  Release();
}

void PlayDriver::TapNow(const Target& target) {
  Press(target);
  Release();
}

void PlayDriver::Press(const Target& target) {
  pointer = PointOf(target);
  Input::QueuePress(pointer);
  host.Step();
}

void PlayDriver::Move(const Target& target) {
  pointer = PointOf(target);
  Input::QueueMove(pointer);
  host.Step();
}

void PlayDriver::Release() {
  Input::QueueRelease(pointer);
  host.Step();
}

// The end is fixed at the start, even if the target moves on. At 60 frames a second, half a second
// makes 30 moves, and there is at least one, so the finger always arrives.
void PlayDriver::Glide(const Target& to, double seconds) {
  const Vec2 start = pointer;
  const Vec2 end = PointOf(to);
  const float moves = std::max<float>(std::round(seconds * HeadlessHost::kFramesPerSecond), 1);
  for (int move = 1; move <= moves; ++move) Move(Lerp(start, end, move / moves));
}

void PlayDriver::Drag(const Target& from, const Target& to, double seconds) {
  // Found before the press, which may itself move things.
  const Vec2 end = PointOf(to);
  Press(from);
  // The press and the release take a frame each, which leaves the rest for the glide. A very short
  // drag makes this negative, and Glide then moves once.
  Glide(end, seconds - 2.0 / HeadlessHost::kFramesPerSecond);
  Release();
}

void PlayDriver::Type(std::string_view text) {
  Input::QueueText(std::string(text));
  host.Step();
}

void PlayDriver::Back() {
  Input::QueueKey(Input::Key::Escape);
  host.Step();
}

void PlayDriver::SetPaused(bool paused) { Application::SetPaused(PauseReason::Background, paused); }

void PlayDriver::Shot(const std::filesystem::path& file) {
  (window ? Offscreen::Capture(*window) : Offscreen::Capture()).SavePng(file);
}

// A fixed point has no object that could be absent, so it always counts as visible.
bool PlayDriver::IsVisible(const Target& target) { return target.FixedPoint() || !target.ActiveObjects().empty(); }

Vec2 PlayDriver::PointOf(const Target& target) { return rq::PointOf(target); }

std::string PlayDriver::TextOf(const GameObject& object) { return rq::TextOf(object); }

bool PlayDriver::Shows(std::string_view text) {
  return std::ranges::any_of(AllObjects(Include::ActiveOnly), [&](const GameObject* object) {
    const std::string shown = TextOf(*object);
    // The second search finds words that a tag splits: "Get <b>5</b>" contains "Get 5" only once
    // its tags are gone.
    return shown.find(text) != std::string::npos || RichText::Plain(shown).find(text) != std::string::npos;
  });
}

std::optional<Vec2> PlayDriver::ReachablePoint(const Target& target) { return rq::ReachablePoint(target); }

}  // namespace rq
