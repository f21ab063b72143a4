/*
 * Keeps keys sorted by time and blends between neighbours with a cubic that meets each key's value
 * and slopes.
 */
#include "engine/math/curve.h"

#include <algorithm>
#include <utility>

namespace rq {

Curve::Curve(std::vector<Key> keys) : keys(std::move(keys)) { std::ranges::stable_sort(this->keys, {}, &Key::time); }

Curve Curve::Through(std::vector<Key> keys) {
  Curve curve(std::move(keys));
  std::vector<Key>& sorted = curve.keys;
  for (size_t i = 0; i < sorted.size(); ++i) {
    const Key& before = sorted[i == 0 ? 0 : i - 1];
    const Key& after = sorted[std::min(i + 1, sorted.size() - 1)];
    const float span = after.time - before.time;
    // The slope runs from the key before to the key after: for values 0, 5, 4 at times 0, 1, 2 the
    // middle one is 4 / 2 = 2. A lone key has no span and gets 0.
    sorted[i].inSlope = sorted[i].outSlope = span > 0 ? (after.value - before.value) / span : 0;
  }
  return curve;
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  return Through({{startTime, startValue}, {endTime, endValue}});
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // `next` is strictly later than `time`, so the span below is never zero, even with keys at equal
  // times.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Key& from = *(next - 1);
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  return rest * rest * ((1 + 2 * t) * from.value + t * span * from.outSlope) +
         t * t * ((3 - 2 * t) * next->value - rest * span * next->inSlope);
}

}  // namespace rq
