#pragma once

#include <boost/describe/enum.hpp>

namespace rq {

/// How a tween spreads its change over its time. `In` starts slowly, `Out` ends slowly.
BOOST_DEFINE_ENUM_CLASS(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                        InOutCubic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce)

/// The ease of a tween that names none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The share of the change made after the share `time` of the duration: exactly 0 at 0 and 1 at 1. The back
/// eases leave that range in between.
float Eased(Ease ease, float time);

}  // namespace rq
