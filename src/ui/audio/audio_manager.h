#pragma once

#include <string_view>

#include "ui/audio/audio_asset.h"
#include "ui/audio/audio_database.h"
#include "ui/audio/volume_type.h"

namespace rq::Norvo::AudioSystem {

/// Plays sounds through the mixer and sets its volumes. It comes from the boot scene and lives for the run; before it
/// exists, sounds play outside the mixer.
class AudioManager final : public Component {
 public:
  static constexpr float minDb = -30;
  static constexpr float maxDb = 0;
  static constexpr float zeroDb = -80;

  static Ref<AudioManager> Instance() { return instance; }
  static Ref<AudioSystem::AudioDatabase> AudioDatabase() { return instance->audioDatabase; }

  /// Plays on a pooled source. An asset that is empty or has no clip logs an error and gives nothing.
  static Ref<AudioSourceController> Play(Ref<AudioAsset> audioAsset);
  static void PlayOnAudioSource(AudioSource& audioSource, Ref<AudioAsset> audioAsset);

  /// Volumes run from 0, which is silence, over `minDb` just above it, to `maxDb` at 1.
  static void SetVolume(VolumeType type, float volume);
  static void SetVolume(std::string_view volumeName, float volume) { SetAudioMixerVolume(volumeName, volume); }
  static void SetVolumeAndSave(VolumeType type, float volume);
  /// A parameter that the mixer lacks logs an error and reads 1.
  static float GetVolume(VolumeType type);
  static float GetVolume(std::string_view volumeName) { return GetAudioMixerVolume(volumeName); }

  static const AudioGroup* GetAudioGroup(std::int64_t id) { return AudioDatabase()->GetAudioGroup(id); }
  static const AudioGroup* GetAudioGroup(const AudioAsset& asset) { return GetAudioGroup(asset.audioGroupId); }
  static AudioMixerGroup GetAudioMixerGroup(std::int64_t id);
  static AudioMixerGroup GetAudioMixerGroup(const AudioAsset& asset) { return GetAudioMixerGroup(asset.audioGroupId); }

  void Describe(Fields& fields) override;

 private:
  static void SetAudioMixerVolume(std::string_view volumeName, float volumeValue);
  static float GetAudioMixerVolume(std::string_view volumeName);

  void Awake() override;
  void Update() override;

  static inline Ref<AudioManager> instance;

  Ref<AudioSystem::AudioDatabase> audioDatabase;
  Ref<AudioMixer> audioMixer;
};

/// The manager's mapping between volumes and decibels, for any mixer and without its checks.
namespace AudioMixerExtension {
void SetVolume(AudioMixer& audioMixer, std::string_view name, float volume);
float GetVolume(const AudioMixer& audioMixer, std::string_view name);
}  // namespace AudioMixerExtension

}  // namespace rq::Norvo::AudioSystem
