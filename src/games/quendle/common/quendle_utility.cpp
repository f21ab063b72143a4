/*
 * Small helpers for the modes: random draws, countdown text, a wait for a new screen size, and
 * vibration that respects the player's setting.
 */
#include "games/quendle/common/quendle_utility.h"

#include <numeric>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/random.h"
#include "economy/helpers/vibration.h"
#include "economy/player/setting_di.h"
#include "engine/host/screen.h"
#include "engine/scene/waits.h"

namespace rq::QuendleUtility {

std::vector<int> RandomInlist(bool repeat, int memCount, int lengthParentList) {
  if (!repeat && memCount > lengthParentList) {
    throw OutOfRangeError(fmt::format("Cannot draw {} out of {}", memCount, lengthParentList));
  }
  std::vector<int> drawn;
  // Only a draw without repetition uses the pool, so it stays empty otherwise.
  std::vector<int> pool(repeat ? 0 : lengthParentList);
  std::iota(pool.begin(), pool.end(), 0);
  for (int draw = 0; draw < memCount; ++draw) {
    if (repeat) {
      drawn.push_back(Random::Range(0, lengthParentList));
    } else {
      const auto picked = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
      drawn.push_back(*picked);
      // Taking the index out prevents a second draw of it. From {0, 1, 2, 3}, position 1 gives 1
      // and leaves {0, 2, 3}, where position 1 then gives 2.
      pool.erase(picked);
    }
  }
  return drawn;
}

// The minutes are fixed zeros, so the text is a true clock time only from 0 to 59 seconds.
std::string ClockText(int seconds) { return fmt::format("00:{:02}", seconds); }

Timeline UntilResized() {
  const Vec2 size = Screen::Size();
  co_await Until([size] { return Screen::Size() != size; });
}

void VibrateIfWanted() {
  if (DataSystem::Setting::SettingDI::Haptic()) Vibration::Vibrate();
}

}  // namespace rq::QuendleUtility
