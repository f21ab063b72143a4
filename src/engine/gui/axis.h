/*
 * Lets code that treats width and height alike be written once, with the axis as a parameter.
 */
#pragma once

#include <array>

#include "engine/math/vector.h"

namespace rq {

enum class Axis { Horizontal, Vertical };

inline constexpr std::array kAxes{Axis::Horizontal, Axis::Vertical};

inline Axis Across(Axis axis) { return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal; }

/// The vector's component on that axis.
inline float& Along(Vec2& vector, Axis axis) { return axis == Axis::Horizontal ? vector.x : vector.y; }
// For vectors that may not be changed; the overload above returns a reference to write through.
inline float Along(const Vec2& vector, Axis axis) { return axis == Axis::Horizontal ? vector.x : vector.y; }

}  // namespace rq
