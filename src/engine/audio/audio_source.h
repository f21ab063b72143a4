#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace rq {

/// Plays one clip at a time. Playback keeps unscaled time, so it behaves alike with and without a device, which
/// catches up with it once a frame. Disabling the source stops it.
class AudioSource final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<AudioClip> Clip() const { return clip; }
  /// Stops what is playing.
  void SetClip(Ref<AudioClip> value);

  /// Goes on after a pause, and otherwise starts from the beginning. Does nothing without a clip or while disabled.
  void Play();
  void Pause();
  void UnPause();
  void Stop();

  bool IsPlaying() const { return state == State::Playing; }
  /// Seconds into the clip; 0 once it has ended.
  float PlaybackTime() const { return time; }

  float Volume() const { return volume; }
  /// Held between 0 and 1.
  void SetVolume(float value) { volume = Clamp01(value); }

  AudioMixerGroup output;
  bool loop = false;
  bool mute = false;
  bool playOnEnable = true;

 private:
  enum class State { Stopped, Playing, Paused };

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void LateUpdate() override;
  void OnPause(bool paused) override;

  float Gain() const { return mute ? 0 : volume * output.Gain(); }

  Ref<AudioClip> clip;
  float volume = 1;
  State state = State::Stopped;
  float time = 0;
  bool justStarted = false;
  AudioDevice::Voice voice;
  bool voiceLoops = false;
};

}  // namespace rq
