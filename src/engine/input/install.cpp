/*
 * Hooks the input queue's BeginFrame into the frame loop's Input phase.
 */
#include "engine/input/install.h"

#include "engine/input/input.h"
#include "engine/scene/frame_loop.h"

namespace rq {

void InstallInput() { FrameLoop::Attach(Phase::Input, Input::BeginFrame); }

}  // namespace rq
