#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"

namespace rq::Norvo::AudioSystem {

/// What a sound's group id stands for.
struct AudioGroup {
  void Describe(Fields& fields);

  std::int64_t id = 0;
  std::string name;
  AudioMixerGroup audioMixerGroup;
};

/// The groups that sounds can be in. A lookup of an id that none has logs an error and gives nothing.
class AudioDatabase final : public Asset {
 public:
  void Describe(Fields& fields) override;
  void AfterRead() override;

  const AudioGroup* GetAudioGroup(std::int64_t audioGroupId) const;
  AudioMixerGroup GetAudioMixerGroup(std::int64_t audioGroupId) const;
  const std::vector<AudioGroup>& GetIEnumerableAudioGroup() const { return listAudioGroup; }

 private:
  std::int64_t audioGroupIdSeq = -1;  ///< The last id handed out.
  std::vector<AudioGroup> listAudioGroup;
};

}  // namespace rq::Norvo::AudioSystem
