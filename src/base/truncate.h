#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace rq {

/// The value without its fraction. One out of range gives the nearer limit, and NaN gives 0.
template <std::integral Integer>
Integer Truncate(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Integer>(value);
}

}  // namespace rq
