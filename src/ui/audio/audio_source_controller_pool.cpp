/*
 * Keeps idle controllers in a list used as a stack, and creates a new object when no usable one is
 * left. A controller enters when it stops and leaves when it is handed out. Entries can go stale,
 * as the list outlives scenes and may hold one controller twice, so both taking and trimming check
 * them.
 */
#include "ui/audio/audio_source_controller_pool.h"

#include <vector>

#include "base/immortal.h"

namespace rq::Norvo::AudioSystem {
namespace AudioSourceControllerPool {
namespace {

struct State {
  std::vector<Ref<AudioSourceController>> listAudioSourceController;
  double lastTimeUpdate = 0;
};

}  // namespace

Ref<AudioSourceController> GetFromPool() {
  auto& idle = Immortal<State>().listAudioSourceController;
  while (!idle.empty()) {
    const auto controller = idle.back();
    idle.pop_back();
    // The entry is already popped, so skipping it drops it for good. This discards controllers
    // that were destroyed, those playing again through a second entry, and those without a source.
    if (!controller || controller->InUse() || !controller->AudioSource()) continue;
    AudioSystemUtility::ResetAudioSource(*controller->AudioSource());
    controller->Object().SetActive(true);
    return controller;
  }
  const auto object = GameObject::Create();
  const auto controller = object->AddComponent<AudioSourceController>();
  AudioSourceController::SetAudioSource(*controller, object->AddComponent<AudioSource>());
  return controller;
}

void PutInPool(Ref<AudioSourceController> controller) {
  if (!controller || controller->InUse()) return;
  Immortal<State>().listAudioSourceController.push_back(controller);
  controller->Object().SetActive(false);
}

void Update() {
  auto& [idle, lastTimeUpdate] = Immortal<State>();
  if (Time::UnscaledNow() - lastTimeUpdate < updateInterval) return;
  lastTimeUpdate = Time::UnscaledNow();
  // Going from the back keeps the indices still to be visited valid after an erase. With 23 idle
  // entries, 22, 21 and 20 are removed and 20 remain.
  for (size_t i = idle.size(); i-- > 0 && idle.size() > maxPool;) {
    // A controller in use must not be destroyed in the middle of its sound. Its entry stays, so
    // the list can remain above `maxPool` after a pass.
    if (idle[i] && idle[i]->InUse()) continue;
    if (idle[i]) idle[i]->Object().DestroyImmediate();  // At once: a second entry for it must not hand it out.
    idle.erase(idle.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace AudioSourceControllerPool

void AudioSystemUtility::ResetAudioSource(AudioSource& source) {
  source.Stop();
  source.output = {};
  source.mute = false;
  source.playOnEnable = true;
  source.loop = false;
  source.SetVolume(1);
}

}  // namespace rq::Norvo::AudioSystem
