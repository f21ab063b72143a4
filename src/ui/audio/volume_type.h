#pragma once

#include <string_view>

#include "base/enum_names.h"

namespace rq::Norvo::AudioSystem {

BOOST_DEFINE_ENUM_CLASS(VolumeType, Music, SFX, UI)

/// Both throw `KeyNotFoundError` for a value that is no member.
namespace VolumeTypeUtility {
std::string_view ToFloatFieldInAudioMixer(VolumeType type);
std::string_view ToKeyInSaveGame(VolumeType type);
}  // namespace VolumeTypeUtility

}  // namespace rq::Norvo::AudioSystem
