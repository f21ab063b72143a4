/*
 * Finds a sound's group by a linear search over the list, and from the group its mixer output.
 * Reading the asset runs the same search to reject repeated ids.
 */
#include "ui/audio/audio_database.h"

#include <algorithm>

#include "base/errors.h"

namespace rq::Norvo::AudioSystem {

void AudioGroup::Describe(Fields& fields) {
  fields("id", id);
  fields("name", name);
  fields("audioMixerGroup", audioMixerGroup);
}

void AudioDatabase::Describe(Fields& fields) {
  fields("audioGroupIdSeq", audioGroupIdSeq);
  fields("listAudioGroup", listAudioGroup);
}

void AudioDatabase::AfterRead() {
  for (const AudioGroup& group : listAudioGroup) {
    // The search returns the first match, so a repeat finds an earlier element and not itself.
    // With ids 1, 2, 1 the third group gets the address of the first, and the read throws.
    if (GetAudioGroup(group.id) != &group) throw ArgumentError(fmt::format("two groups have the id {}", group.id));
  }
}

const AudioGroup* AudioDatabase::GetAudioGroup(std::int64_t audioGroupId) const {
  const auto found = std::ranges::find(listAudioGroup, audioGroupId, &AudioGroup::id);
  if (found != listAudioGroup.end()) return &*found;
  Log::Error("Cannot find audio group with id: {}", audioGroupId);
  return nullptr;
}

AudioMixerGroup AudioDatabase::GetAudioMixerGroup(std::int64_t audioGroupId) const {
  const AudioGroup* group = GetAudioGroup(audioGroupId);
  // A default output stands in for an unknown group, so the sound can still be played.
  return group ? group->audioMixerGroup : AudioMixerGroup();
}

}  // namespace rq::Norvo::AudioSystem
