#pragma once

#include <cstdint>

/// The run's pseudo-random numbers. One seed gives one sequence on every platform. Not for secrets.
namespace rq::Random {

/// Restarts the sequence. Without a call, it starts from the system's entropy.
void Seed(std::uint64_t seed);

/// A whole number from `min` up to but not including `max`; `min` when the two are equal.
int Range(int min, int max);

/// A number between `min` and `max`.
float Range(float min, float max);

/// A number from 0 up to but not including 1.
float Value();

}  // namespace rq::Random
