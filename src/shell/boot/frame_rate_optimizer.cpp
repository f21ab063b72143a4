/*
 * Matches the application's target frame rate to the display, by way of a fixed list of rates.
 */
#include "shell/boot/frame_rate_optimizer.h"

#include <array>

#include "base/log.h"
#include "engine/host/application.h"
#include "engine/host/screen.h"

namespace rq::Norvo::Utilities::FrameRateOptimizer {
namespace {

// Must stay in ascending order, because the search takes the first rate that fits.
constexpr std::array listRefreshRate{30, 60, 75, 90, 120, 140, 144, 160, 165, 180, 200, 240};
constexpr int kTolerance = 3;

}  // namespace

void Optimize() {
  if (Screen::refreshRate == 0) {
    Log::Error("Refresh Rate is zero, please wait a frame to get refresh rate");
    return;
  }
  Application::SetTargetFrameRate(CalculateAppropriateFrameRate());
  Log::Info("Refresh Rate: {}", Screen::refreshRate);
  Log::Info("TargetFrameRate: {}", Application::TargetFrameRate());
}

int CalculateAppropriateFrameRate() {
  for (const int rate : listRefreshRate) {
    // The tolerance absorbs displays that report slightly more than their nominal rate: 63 still
    // gives 60, while 64 gives 75.
    if (Screen::refreshRate <= rate + kTolerance) return rate;
  }
  // Reached only above 243, the last rate plus the tolerance.
  return Screen::refreshRate;
}

}  // namespace rq::Norvo::Utilities::FrameRateOptimizer
