#pragma once

#include <vector>

namespace rq {

/// A value over time: a cubic between each key and the next, and flat outside them.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
  };

  /// A curve without keys, which is 0 everywhere.
  Curve() = default;
  explicit Curve(std::vector<Key> keys);

  /// Passes smoothly through the keys' times and values, whatever their slopes. Two keys give a straight line.
  static Curve Through(std::vector<Key> keys);
  static Curve Linear(float startTime, float startValue, float endTime, float endValue);

  float Evaluate(float time) const;

  /// In order of time.
  const std::vector<Key>& Keys() const { return keys; }

 private:
  std::vector<Key> keys;
};

}  // namespace rq
