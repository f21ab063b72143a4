#pragma once

#include <string>

/// Where the main thread's time goes in a frame, to find what makes a slow one slow. Off unless enabled; on, a mark
/// costs a clock reading and takes no memory. For the main thread.
namespace rq::FrameStages {

void SetEnabled(bool enabled);

/// Starts a frame's first stage now.
void Begin();

/// Ends the stage that began at the last mark, naming it by `name`, which must outlive the frame.
void Mark(const char* name);

/// The frame's stages so far, as ", NAME N ms" each; empty while off.
std::string Describe();

}  // namespace rq::FrameStages
