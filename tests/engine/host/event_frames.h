#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/host/desktop_host.h"
#include "engine/scene/frame_loop.h"
#include "support/temp_folder.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define RQ_LEAK_CHECK 1
#endif
#endif

namespace rq {

/// The events to push into each frame of a host, the first list in the first frame.
using EventFrames = std::vector<std::vector<SDL_Event>>;

/// A real desktop host on the offscreen video driver, with a data folder of its own, that plays frames of events.
class EventFramesHost {
 public:
  explicit EventFramesHost(const std::string& title);

  /// Runs the host until the frames are played: in frame `i`, at `phase`, `look(i)` runs and then `frames[i]`'s
  /// events are pushed; the frame after the last pushes a quit.
  void Play(const EventFrames& frames, Phase phase, const std::function<void(std::size_t frame)>& look);

 private:
  /// Chooses the video driver before the host starts.
  struct OffscreenVideo {
    OffscreenVideo();
  };

  OffscreenVideo video;
#ifdef RQ_LEAK_CHECK
  // The system's display libraries keep memory to the end, and lose track of it when the window closes.
  __lsan::ScopedDisabler displayLibraries;
#endif
  TempFolder data;
  DesktopHost host;
};

}  // namespace rq
