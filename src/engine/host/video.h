#pragma once

#include <memory>

namespace rq {

/// Keeps SDL's video running on a display that shows what is drawn. On X11 it also keeps a connection of its own to the
/// display, so that the server, which resets when its last client leaves, stays as it is while the video starts again.
class Video {
 public:
  /// Throws `Error` when there is no display, or only a driver that shows nothing and that nobody asked for.
  Video();
  ~Video();
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;

  /// Starts it again on the same driver, to reach GL by way of EGL on X11. Throws `Error` when that driver cannot start
  /// again: the window never moves to another one behind the player's back.
  void RestartWithEgl();

 private:
  struct HeldDisplay;

  std::unique_ptr<HeldDisplay> held;
};

}  // namespace rq
