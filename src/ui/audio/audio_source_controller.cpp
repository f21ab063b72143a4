/*
 * Keeps a play state beside the audio source and returns the controller to the pool when its sound
 * is over. The state, not the source, decides whether a controller counts as in use, so each
 * method that starts, pauses or stops the source changes both. `Update` watches for the natural
 * end of a sound and takes the same path as a call to `Stop`.
 */
#include "ui/audio/audio_source_controller.h"

#include <utility>

#include "ui/audio/audio_source_controller_pool.h"

namespace rq::Norvo::AudioSystem {

void AudioSourceController::Play() {
  if (!audioSource || state == State::Playing) return;
  state = State::Playing;
  Object().SetActive(true);
  audioSource->Play();
}

void AudioSourceController::PlayFromStart() {
  if (!audioSource) return;
  audioSource->Stop();
  // `Play` returns early in the `Playing` state, so without this reset the source would stay
  // stopped.
  state = State::Stop;
  Play();
}

void AudioSourceController::Stop() {
  // This has to come before `PutInPool`, which ignores a controller that is still in use.
  state = State::Stop;
  if (!audioSource) return;
  audioSource->Stop();
  AudioSourceControllerPool::PutInPool(this);
}

void AudioSourceController::Pause() {
  if (!audioSource || state != State::Playing) return;
  state = State::Pausing;
  audioSource->Pause();
}

void AudioSourceController::UnPause() {
  if (!audioSource || state != State::Pausing) return;
  state = State::Playing;
  audioSource->UnPause();
}

void AudioSourceController::SetLoop(bool loop) {
  if (audioSource) audioSource->loop = loop;
}

void AudioSourceController::SetAudioClip(Ref<rq::AudioClip> clip) {
  if (audioSource) audioSource->SetClip(clip);
}

void AudioSourceController::SetOutputAudioMixerGroup(AudioMixerGroup group) {
  if (audioSource) audioSource->output = std::move(group);
}

void AudioSourceController::Update() {
  if (state != State::Playing || !audioSource) return;
  // A looping sound is left alone, and so is a source that is silent but still holds a position
  // above 0.
  if (!audioSource->loop && !audioSource->IsPlaying() && audioSource->PlaybackTime() == 0) Stop();
}

}  // namespace rq::Norvo::AudioSystem
