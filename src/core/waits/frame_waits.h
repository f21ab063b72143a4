#pragma once

#include "engine/scene/timeline.h"

namespace rq::Norvo {

/// Lets `count` frames pass.
Timeline Frames(int count);

/// Waits for the end of the frame `count` times.
Timeline EndsOfFrame(int count);

}  // namespace rq::Norvo
