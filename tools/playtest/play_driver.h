#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/host/headless_host.h"
#include "engine/inspect/inspection.h"

namespace rq {

/// A scripted player on the headless host. Its input takes the real player's road, through hit testing. Whatever it
/// cannot do, or waits for in vain, throws `Error`.
class PlayDriver {
 public:
  /// The virtual seconds after which a wait gives up.
  static constexpr double kPatience = 300;

  explicit PlayDriver(HeadlessHost& host) : host(host) {}

  void Wait(double seconds);
  /// `what` names the condition in the error.
  void Until(std::string_view what, const std::function<bool()>& condition, double limit = kPatience);
  void UntilScene(std::string_view name);
  void UntilVisible(const Target& target);
  void UntilGone(const Target& target);

  /// Waits until a press on the target would reach it, then presses and releases.
  void Tap(const Target& target);
  /// Presses and releases at once, whatever may cover the target.
  void TapNow(const Target& target);
  /// Each of these three takes a frame, and does not wait.
  void Press(const Target& target);
  void Move(const Target& target);
  void Release();
  /// Moves there at a steady pace, a step each frame.
  void Glide(const Target& to, double seconds);
  /// Presses, glides and releases, all in `seconds`; a short time makes a fling.
  void Drag(const Target& from, const Target& to, double seconds = 0.3);
  void Type(std::string_view text);
  /// Presses Escape, the way back, and lets a frame run.
  void Back();

  /// Sends the application to the background and brings it back.
  void SetPaused(bool paused);
  /// Draws the frame into a PNG.
  void Shot(const std::filesystem::path& file);
  /// From then on, shots show the screen in the middle of a window of that size, as the desktop shows it.
  void SetWindow(glm::ivec2 size) { window = size; }

  /// Whether the target is active in the hierarchy.
  static bool IsVisible(const Target& target);
  /// Whether a press on the target would reach it now.
  static bool CanTap(const Target& target) { return ReachablePoint(target).has_value(); }
  /// A point of `Screen` where a press would reach the target now; none when it is covered or not there.
  static std::optional<Vec2> ReachablePoint(const Target& target);
  /// Where the target is now, as a point of `Screen`.
  static Vec2 PointOf(const Target& target);
  /// What an object's text shows, with its tags; empty when it has none.
  static std::string TextOf(const GameObject& object);
  /// Whether any active text contains `text`, with or without its tags.
  static bool Shows(std::string_view text);

 private:
  HeadlessHost& host;
  std::optional<glm::ivec2> window;
  Vec2 pointer{0};
};

}  // namespace rq
