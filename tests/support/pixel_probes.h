#pragma once

#include <cstdlib>
#include <ostream>

#include <gmock/gmock.h>

#include "engine/render/offscreen.h"

namespace rq {

inline void PrintTo(const Pixel& pixel, std::ostream* out) {
  *out << "rgb(" << int{pixel.r} << ", " << int{pixel.g} << ", " << int{pixel.b} << ")";
}

/// Matches a `Pixel` of that colour, give or take rounding: `EXPECT_THAT(Offscreen::Capture().At(x, y), IsRgb(...))`.
MATCHER_P3(IsRgb, r, g, b, "") {
  return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

}  // namespace rq
