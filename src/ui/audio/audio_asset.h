#pragma once

#include <cstdint>

#include "engine/audio/audio_source.h"
#include "ui/audio/audio_source_controller.h"

namespace rq::Norvo::AudioSystem {

/// A sound of the game: a clip and the group that it plays in.
class AudioAsset final : public Asset {
 public:
  void Describe(Fields& fields) override;

  /// In seconds.
  float Length() const { return audioClip->Length(); }
  void SetAudioClip(Ref<AudioClip> clip) { audioClip = clip; }

  std::int64_t audioGroupId = -1;
  Ref<AudioClip> audioClip;
};

/// The game's way to play a sound. An empty asset, or one without a clip, logs an error and plays nothing.
namespace AudioAssetExtension {

/// The controller goes with its scene, and serves other sounds once this one has ended.
Ref<AudioSourceController> Play(Ref<AudioAsset> audioAsset);
void PlayOnAudioSource(Ref<AudioAsset> audioAsset, AudioSource& audioSource);

/// For a sound that the data may leave out: an empty asset is no error.
Ref<AudioSourceController> PlayIfSet(Ref<AudioAsset> audioAsset);
/// Likewise, and it repeats until it is stopped or its scene ends.
Ref<AudioSourceController> LoopIfSet(Ref<AudioAsset> audioAsset);

}  // namespace AudioAssetExtension
}  // namespace rq::Norvo::AudioSystem
