#pragma once

#include "engine/scene/time.h"

namespace rq {

/// The frame's unscaled or scaled time.
inline double ClockNow(bool unscaled) { return unscaled ? Time::UnscaledNow() : Time::Now(); }

/// Whether that clock has come to `moment`, give or take what summing the frames has rounded away.
inline bool ClockHasReached(bool unscaled, double moment) { return ClockNow(unscaled) >= moment - 1e-6; }

}  // namespace rq
