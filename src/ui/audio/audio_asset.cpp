/*
 * Connects sound assets to `AudioManager`, which checks the asset and does the playing. The
 * `IfSet` forms test the reference first, so an absent asset returns null before the manager can
 * log an error.
 */
#include "ui/audio/audio_asset.h"

#include "ui/audio/audio_manager.h"

namespace rq::Norvo::AudioSystem {

void AudioAsset::Describe(Fields& fields) {
  fields("audioGroupId", audioGroupId);
  fields("audioClip", audioClip);
}

namespace AudioAssetExtension {

Ref<AudioSourceController> Play(Ref<AudioAsset> audioAsset) { return AudioManager::Play(audioAsset); }

void PlayOnAudioSource(Ref<AudioAsset> audioAsset, AudioSource& audioSource) {
  AudioManager::PlayOnAudioSource(audioSource, audioAsset);
}

Ref<AudioSourceController> PlayIfSet(Ref<AudioAsset> audioAsset) { return audioAsset ? Play(audioAsset) : nullptr; }

Ref<AudioSourceController> LoopIfSet(Ref<AudioAsset> audioAsset) {
  const auto controller = PlayIfSet(audioAsset);
  // An asset that is set but has no clip gives a null controller too, so the result is tested here
  // and not the asset.
  if (controller) controller->SetLoop(true);
  return controller;
}

}  // namespace AudioAssetExtension
}  // namespace rq::Norvo::AudioSystem
