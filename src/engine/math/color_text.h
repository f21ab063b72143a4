#pragma once

#include <optional>
#include <string_view>

#include "engine/math/color.h"

namespace rq {

/// Reads "#rrggbb", "#rrggbbaa" or a name from the settings' palette. An opacity may follow, as in "ink 0.6".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace rq
