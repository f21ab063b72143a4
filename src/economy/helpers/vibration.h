#pragma once

#include <cstdint>
#include <vector>

/// Haptic feedback. It does not look at the player's setting: callers ask `SettingDI::Haptic` first.
namespace rq::Vibration {

/// The device's own default vibration.
void Vibrate();
void Vibrate(std::int64_t milliseconds);
/// Milliseconds of waiting and of vibrating, in turn. `repeat` is the index to loop from, or -1 to play once.
void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);

/// A light tap, a firmer one, and two quick ticks.
void VibratePop();
void VibratePeek();
void VibrateNope();

void Cancel();
bool HasVibrator();

}  // namespace rq::Vibration
