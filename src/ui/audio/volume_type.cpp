/*
 * Maps each volume type to its mixer parameter and its save key through one table.
 */
#include "ui/audio/volume_type.h"

#include <array>

#include "base/errors.h"

namespace rq::Norvo::AudioSystem::VolumeTypeUtility {
namespace {

struct Names {
  std::string_view parameter;
  std::string_view saveKey;
};

const Names& NamesOf(VolumeType type) {
  // The enum value is the index, so the rows must keep the order of `VolumeType`: `SFX` is 1 and
  // gives "sfxVolume". Changing a save key makes volumes stored under the old one read as 1.
  static constexpr std::array<Names, 3> kNames{{{"Music", "musicVolume"}, {"SFX", "sfxVolume"}, {"UI", "uiVolume"}}};
  const auto index = static_cast<size_t>(type);
  if (index >= kNames.size()) throw KeyNotFoundError("Chưa thêm VolumeType vào dict: " + EnumName(type));
  return kNames[index];
}

}  // namespace

std::string_view ToFloatFieldInAudioMixer(VolumeType type) { return NamesOf(type).parameter; }

std::string_view ToKeyInSaveGame(VolumeType type) { return NamesOf(type).saveKey; }

}  // namespace rq::Norvo::AudioSystem::VolumeTypeUtility
