#pragma once

#include <string>
#include <vector>

#include "engine/scene/timeline.h"

namespace rq::QuendleUtility {

/// Draws `memCount` indexes into a list of that length, with or without repetition. Throws `OutOfRangeError` when there
/// are too few to draw without.
std::vector<int> RandomInlist(bool repeat, int memCount, int lengthParentList);

/// That many of the items, each at most once, in the order drawn. Throws like `RandomInlist`.
template <class T>
std::vector<T> Draw(const std::vector<T>& items, size_t count) {
  std::vector<T> drawn;
  for (const int index : RandomInlist(false, static_cast<int>(count), static_cast<int>(items.size()))) {
    drawn.push_back(items[index]);
  }
  return drawn;
}

/// Seconds as the countdowns show them: "00:07".
std::string ClockText(int seconds);

/// Ends when the screen has another size than now.
Timeline UntilResized();

/// The device's own vibration, if the player wants haptics.
void VibrateIfWanted();

}  // namespace rq::QuendleUtility
