#pragma once

#include <cstdint>
#include <string>

#include "savegame/json/sg_json_node.h"

namespace rq::Norvo::SaveGameSystem {

/// A node whose text reads back exactly through `AsLong`: a number up to 15 digits, beyond that a string of digits.
inline SGJsonNode ExactLong(std::int64_t value) {
  constexpr std::int64_t kLargestExact = 999'999'999'999'999;
  return value >= -kLargestExact && value <= kLargestExact ? SGJsonNode(value) : SGJsonNode(std::to_string(value));
}

}  // namespace rq::Norvo::SaveGameSystem
