/*
 * Keeps playback as a state and a time of its own, which LateUpdate advances before it brings the
 * device's voice into line. Play therefore leaves the new voice to the next LateUpdate, whereas
 * Stop acts on the device at once.
 */
#include "engine/audio/audio_source.h"

#include <cmath>
#include <utility>

namespace rq {

void AudioSource::Describe(Fields& fields) {
  fields("clip", clip);
  fields("output", output);
  fields("volume", volume);
  fields("loop", loop);
  fields("mute", mute);
  fields("playOnEnable", playOnEnable);
}

void AudioSource::SetClip(Ref<AudioClip> value) {
  Stop();
  clip = value;
}

void AudioSource::Play() {
  if (!clip || !IsActiveAndEnabled()) return;
  if (state != State::Paused) {
    Stop();
    justStarted = true;
  }
  state = State::Playing;
}

void AudioSource::Pause() {
  if (state == State::Playing) state = State::Paused;
}

void AudioSource::UnPause() {
  if (state == State::Paused) state = State::Playing;
}

void AudioSource::Stop() {
  AudioDevice::Stop(std::exchange(voice, {}));
  state = State::Stopped;
  time = 0;
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::LateUpdate() {
  if (!clip) Stop();
  if (state == State::Playing) {
    bool atBeginning = std::exchange(justStarted, false);
    // The first update after Play adds no time, so that playback begins at 0.
    if (!atBeginning) time += Time::UnscaledDelta();
    if (time >= clip->Length()) {
      if (!loop || clip->Length() == 0) {
        // A voice that loops on the device would never end, so that one is left for Stop to halt.
        if (!voiceLoops) voice = {};  // The device lags a little: let it ring out.
        Stop();
        return;
      }
      // 2.1 seconds into a clip of 2 become 0.1. A voice started without looping ends by itself,
      // so a new one has to follow it.
      time = std::fmod(time, clip->Length());
      atBeginning = !voiceLoops;
    }
    if (atBeginning && clip->Samples()) {
      voice = AudioDevice::Play(*clip->Samples(), loop, Gain());
      voiceLoops = loop;
    }
  }
  AudioDevice::Adjust(voice, Gain(), state == State::Paused);
}

void AudioSource::OnPause(bool paused) { AudioDevice::Adjust(voice, Gain(), paused || state == State::Paused); }

}  // namespace rq
