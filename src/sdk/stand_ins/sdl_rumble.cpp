// The desktop's; a browser's build has its own beside this.
#ifndef __EMSCRIPTEN__

#include <SDL2/SDL.h>

#include "base/log.h"
#include "sdk/stand_ins/display.h"
#include "sdk/stand_ins/motor_vibrator.h"

namespace rq {
namespace {

/// Strong enough to feel on a gamepad; a phone's motor is only on or off.
constexpr float kStrength = 0.8F;

/// SDL's simple rumble on one haptic device.
class SdlRumble final : public Motor {
 public:
  explicit SdlRumble(SDL_Haptic* device) : device(device) {}
  ~SdlRumble() override {
    SDL_HapticClose(device);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }
  SdlRumble(const SdlRumble&) = delete;
  SdlRumble& operator=(const SdlRumble&) = delete;

  void Run(std::chrono::milliseconds duration) override {
    if (SDL_HapticRumblePlay(device, kStrength, static_cast<Uint32>(duration.count())) != 0) {
      Log::Warning("The vibration motor does not answer: {}", SDL_GetError());
    }
  }
  void Stop() override { SDL_HapticRumbleStop(device); }

 private:
  SDL_Haptic* device;
};

}  // namespace

std::unique_ptr<Motor> OpenRumble() {
  if (!HasDisplay() || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
  for (int index = 0; index < SDL_NumHaptics(); ++index) {
    SDL_Haptic* device = SDL_HapticOpen(index);
    if (!device) continue;
    if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0) {
      Log::Info("Vibrations go to {}", SDL_HapticName(index) ? SDL_HapticName(index) : "a haptic device");
      return std::make_unique<SdlRumble>(device);
    }
    SDL_HapticClose(device);
  }
  Log::Info("There is no vibration motor");
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  return nullptr;
}

}  // namespace rq

#endif
