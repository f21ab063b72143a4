#pragma once

#include "savegame/save_game.h"
#include "ui/audio/volume_type.h"

/// The player's volumes, saved as whole percentages.
namespace rq::Norvo::AudioSystem::AudioSettingDI {

SGNode& AudioSettingNode();

/// From 0 to 1; 1 when it was never saved.
float GetVolume(VolumeType type);
/// Rounds down to a whole percentage between 0 and 100.
void SetVolume(VolumeType type, float volume);

}  // namespace rq::Norvo::AudioSystem::AudioSettingDI
