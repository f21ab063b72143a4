#pragma once

#include <string>
#include <vector>

namespace rq::QuendleUtility {

/// Draws `memCount` indexes into a list of that length, with or without repetition. Throws `OutOfRangeError` when there
/// are too few to draw without.
std::vector<int> RandomInlist(bool repeat, int memCount, int lengthParentList);

/// Seconds as the countdowns show them: "00:07".
std::string ClockText(int seconds);

/// The device's own vibration, if the player wants haptics.
void VibrateIfWanted();

}  // namespace rq::QuendleUtility
