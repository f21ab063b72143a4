#pragma once

#include "engine/audio/audio_source.h"

namespace rq::Norvo::AudioSystem {

/// A pooled audio source, which goes back to the pool when its sound ends. Without its source it does nothing.
class AudioSourceController final : public Component {
 public:
  enum class State { Stop, Playing, Pausing };

  static void SetAudioSource(AudioSourceController& controller, Ref<rq::AudioSource> source) {
    controller.audioSource = source;
  }

  void Describe(Fields& fields) override { fields("audioSource", audioSource); }

  /// Does nothing while it is playing.
  void Play();
  void PlayFromStart();
  /// Hands it back to the pool.
  void Stop();
  void Pause();
  void UnPause();

  bool InUse() const { return state != State::Stop; }
  bool Loop() const { return audioSource && audioSource->loop; }
  void SetLoop(bool loop);

  Ref<rq::AudioSource> AudioSource() const { return audioSource; }
  Ref<rq::AudioClip> AudioClip() const { return audioSource ? audioSource->Clip() : nullptr; }
  void SetAudioClip(Ref<rq::AudioClip> clip);
  float AudioClipLength() const { return AudioClip() ? AudioClip()->Length() : 0; }
  AudioMixerGroup OutputAudioMixerGroup() const { return audioSource ? audioSource->output : AudioMixerGroup(); }
  void SetOutputAudioMixerGroup(AudioMixerGroup group);

 private:
  void Update() override;

  Ref<rq::AudioSource> audioSource;
  State state = State::Stop;
};

}  // namespace rq::Norvo::AudioSystem
