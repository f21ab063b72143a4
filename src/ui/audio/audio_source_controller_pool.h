#pragma once

#include "ui/audio/audio_source_controller.h"

namespace rq::Norvo::AudioSystem {

/// The idle controllers. They belong to the active scene and go with it.
namespace AudioSourceControllerPool {

inline constexpr size_t maxPool = 20;
inline constexpr float updateInterval = 10;

/// An active, stopped controller with a source in its first state: an idle one if there is any.
Ref<AudioSourceController> GetFromPool();
/// Ignores one that is gone or in use.
void PutInPool(Ref<AudioSourceController> controller);
/// Cuts the idle ones back to `maxPool`, at most once in `updateInterval` unscaled seconds.
void Update();

}  // namespace AudioSourceControllerPool

namespace AudioSystemUtility {

/// Stops a source and gives all its settings but the clip their defaults.
void ResetAudioSource(AudioSource& source);

}  // namespace AudioSystemUtility
}  // namespace rq::Norvo::AudioSystem
