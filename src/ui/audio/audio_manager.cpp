/*
 * Turns a sound asset into a playing source, and volumes from 0 to 1 into decibel parameters of
 * the mixer. A sound is checked first, then given a pooled controller or the caller's own source,
 * a clip and the output of its group. Volume calls by type look up the parameter name and continue
 * through the calls by name. The volume calls need a live `instance`, whereas playing works
 * without one.
 */
#include "ui/audio/audio_manager.h"

#include "core/first_instance.h"
#include "ui/audio/audio_setting_di.h"
#include "ui/audio/audio_source_controller_pool.h"

namespace rq::Norvo::AudioSystem {
namespace {

bool ValidateAudioAsset(Ref<AudioAsset> audioAsset) {
  if (!audioAsset) {
    Log::Error("Cannot play because audio asset is empty!");
  } else if (!audioAsset->audioClip) {
    Log::Error("Cannot play because audio clip is empty!");
  }
  return audioAsset && audioAsset->audioClip;
}

}  // namespace

void AudioManager::Describe(Fields& fields) {
  fields("audioDatabase", audioDatabase);
  fields("audioMixer", audioMixer);
}

void AudioManager::Awake() { KeepFirstInstance(instance, *this); }

// The pool has no component of its own, so its trimming runs from this one's frame update.
void AudioManager::Update() { AudioSourceControllerPool::Update(); }

Ref<AudioSourceController> AudioManager::Play(Ref<AudioAsset> audioAsset) {
  if (!ValidateAudioAsset(audioAsset)) return nullptr;
  // The pool hands over a stopped controller whose old output has been cleared. Clip and output
  // are set before `Play`, so the sound starts with the right clip and in its own group.
  const auto controller = AudioSourceControllerPool::GetFromPool();
  controller->Object().name = "[ASC] " + audioAsset->audioClip->Name();
  controller->SetAudioClip(audioAsset->audioClip);
  controller->SetOutputAudioMixerGroup(GetAudioMixerGroup(*audioAsset));
  controller->Play();
  return controller;
}

void AudioManager::PlayOnAudioSource(AudioSource& audioSource, Ref<AudioAsset> audioAsset) {
  if (!ValidateAudioAsset(audioAsset)) return;
  audioSource.SetClip(audioAsset->audioClip);
  audioSource.output = GetAudioMixerGroup(*audioAsset);
  audioSource.Play();
}

AudioMixerGroup AudioManager::GetAudioMixerGroup(std::int64_t id) {
  // Without a manager there is no database to ask, and the default output is used instead of a
  // null instance being dereferenced.
  return instance ? AudioDatabase()->GetAudioMixerGroup(id) : AudioMixerGroup();
}

void AudioManager::SetVolume(VolumeType type, float volume) {
  SetVolume(VolumeTypeUtility::ToFloatFieldInAudioMixer(type), volume);
}

void AudioManager::SetAudioMixerVolume(std::string_view volumeName, float volumeValue) {
  // The clamp keeps a volume such as 1.5 from going past `maxDb`; it becomes 1 and sets 0 dB.
  AudioMixerExtension::SetVolume(*instance->audioMixer, volumeName, Clamp01(volumeValue));
}

void AudioManager::SetVolumeAndSave(VolumeType type, float volume) {
  SetVolume(type, volume);
  AudioSettingDI::SetVolume(type, volume);
}

float AudioManager::GetVolume(VolumeType type) { return GetVolume(VolumeTypeUtility::ToFloatFieldInAudioMixer(type)); }

float AudioManager::GetAudioMixerVolume(std::string_view volumeName) {
  // This check only logs. The call below reads the parameter again and falls back to `maxDb`,
  // which maps to 1.
  if (!instance->audioMixer->GetFloat(volumeName)) {
    Log::Error("Cannot getFloat audio mixer group with name: {}", volumeName);
  }
  return AudioMixerExtension::GetVolume(*instance->audioMixer, volumeName);
}

void AudioMixerExtension::SetVolume(AudioMixer& audioMixer, std::string_view name, float volume) {
  // The scale is linear in decibels: 0.5 gives -15 and 0.01 gives -29.7. Zero is a separate case,
  // because the line would end at -30, which is still audible, so it jumps to -80.
  audioMixer.SetFloat(name,
                      volume > 0 ? std::lerp(AudioManager::minDb, AudioManager::maxDb, volume) : AudioManager::zeroDb);
}

float AudioMixerExtension::GetVolume(const AudioMixer& audioMixer, std::string_view name) {
  return InverseLerp(AudioManager::minDb, AudioManager::maxDb, audioMixer.GetFloat(name).value_or(AudioManager::maxDb));
}

}  // namespace rq::Norvo::AudioSystem
