#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"

namespace rq {

/// Named groups of sounds, each with a level in decibels that is a parameter of the same name.
class AudioMixer final : public Asset {
 public:
  void Describe(Fields& fields) override { fields("groups", levels); }

  /// Empty when there is no such parameter.
  std::optional<float> GetFloat(std::string_view parameter) const;
  /// Answers whether there is such a parameter.
  bool SetFloat(std::string_view parameter, float decibels);

 private:
  std::map<std::string, float, std::less<>> levels;
};

/// One group of a mixer, or none.
struct AudioMixerGroup {
  void Describe(Fields& fields);

  explicit operator bool() const { return static_cast<bool>(mixer); }
  /// The factor by which it scales its sounds; 1 for no group.
  float Gain() const;

  Ref<AudioMixer> mixer;
  std::string name;
};

}  // namespace rq
