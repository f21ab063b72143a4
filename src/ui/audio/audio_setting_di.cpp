#include "ui/audio/audio_setting_di.h"

#include <algorithm>

namespace rq::Norvo::AudioSystem::AudioSettingDI {

SGNode& AudioSettingNode() { return SaveGame::Default()["audioSetting"]; }

float GetVolume(VolumeType type) {
  return static_cast<float>(AudioSettingNode()[VolumeTypeUtility::ToKeyInSaveGame(type)].GetInt(100)) / 100;
}

void SetVolume(VolumeType type, float volume) {
  // Without the nudge a saved 0.29 reads back a hair low, and each visit to the settings would cost a percent.
  const float percent = std::clamp(volume * 100 + 1e-3F, 0.0F, 100.0F);
  AudioSettingNode()[VolumeTypeUtility::ToKeyInSaveGame(type)].SetInt(static_cast<int>(percent));
}

}  // namespace rq::Norvo::AudioSystem::AudioSettingDI
