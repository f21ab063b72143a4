#include "base/random.h"

#include <atomic>
#include <random>

namespace rq::Random {
namespace {

std::atomic<std::uint64_t>& Counter() {
  static std::atomic<std::uint64_t> counter{std::random_device()()};
  return counter;
}

// SplitMix64: its state is one counter, so any thread can draw without a lock.
std::uint64_t Next() {
  std::uint64_t bits = Counter() += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

}  // namespace

void Seed(std::uint64_t seed) { Counter() = seed; }

int Range(int min, int max) {
  const std::int64_t span = std::int64_t{max} - min;
  if (span == 0) return min;
  // The remainder is never negative, so a reversed range counts down from `min`.
  const auto steps = static_cast<std::int64_t>(Next() >> 1) % span;
  return static_cast<int>(span > 0 ? min + steps : min - steps);
}

float Range(float min, float max) { return min + (max - min) * Value(); }

float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24F; }

}  // namespace rq::Random
