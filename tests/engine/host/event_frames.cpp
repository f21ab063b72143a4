/*
 * Feeds scripted SDL events to a running host, one list a frame, through a callback on its frame
 * loop, and ends the run with a quit event.
 */
#include "engine/host/event_frames.h"

#include <cstdlib>

#include "base/build_info.h"

namespace rq {

EventFramesHost::OffscreenVideo::OffscreenVideo() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

EventFramesHost::EventFramesHost(const std::string& title)
    : host({.title = title, .version = "0", .assets = BuildInfo::SourceFolder() / "assets"},
           {.dataFolder = data.Path()}) {}

void EventFramesHost::Play(const EventFrames& frames, Phase phase, const std::function<void(std::size_t frame)>& look) {
  std::size_t frame = 0;
  FrameLoop::Attach(phase, [&] {
    // This runs before the pushes below, so it can only see what earlier frames' events did.
    look(frame);
    if (frame == frames.size()) {
      SDL_Event quit{.type = SDL_QUIT};
      SDL_PushEvent(&quit);
    } else {
      for (SDL_Event event : frames[frame]) SDL_PushEvent(&event);
    }
    ++frame;
  });
  host.Run();
}

}  // namespace rq
