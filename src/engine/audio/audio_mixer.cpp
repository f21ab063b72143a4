/*
 * Looks up levels in decibels by name and turns them into factors. SetFloat changes existing
 * parameters but adds none.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

namespace rq {

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
  const auto found = levels.find(parameter);
  return found == levels.end() ? std::nullopt : std::optional(found->second);
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  const auto found = levels.find(parameter);
  if (found != levels.end()) found->second = decibels;
  return found != levels.end();
}

void AudioMixerGroup::Describe(Fields& fields) {
  fields("mixer", mixer);
  fields("name", name);
}

// -20 decibels give a factor of 0.1. A name that the mixer lacks counts as 0 decibels, a factor of
// 1.
float AudioMixerGroup::Gain() const { return mixer ? std::pow(10.0F, mixer->GetFloat(name).value_or(0) / 20) : 1; }

}  // namespace rq
