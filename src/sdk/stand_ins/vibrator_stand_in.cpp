#include <fmt/format.h>

#include "base/immortal.h"
#include "base/log.h"
#include "sdk/vibrator.h"

namespace rq {
namespace {

/// A desktop has no motor, so each request is only noted in the log.
class VibratorStandIn final : public Vibrator {
  bool HasVibrator() const override { return false; }
  void VibrateDefault() override { Log::Info("Vibrator: default"); }
  void Vibrate(std::int64_t milliseconds) override { Log::Info("Vibrator: {} ms", milliseconds); }
  void VibratePattern(const std::vector<std::int64_t>& pattern, int repeat) override {
    Log::Info("Vibrator: pattern {}, repeat {}", fmt::to_string(fmt::join(pattern, " ")), repeat);
  }
  void Cancel() override { Log::Info("Vibrator: cancel"); }
};

}  // namespace

Vibrator& Vibrator::Instance() { return Immortal<VibratorStandIn>(); }

}  // namespace rq
