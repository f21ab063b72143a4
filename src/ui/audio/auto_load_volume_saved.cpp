/*
 * Copies each saved volume to the mixer through the setter that does not write it back to the
 * save.
 */
#include "ui/audio/auto_load_volume_saved.h"

#include "ui/audio/audio_manager.h"
#include "ui/audio/audio_setting_di.h"

namespace rq::Norvo::AudioSystem {

Timeline AutoLoadVolumeSaved::LoadVolumes() {
  co_await EndOfFrame();
  // `SetVolume` reaches the mixer through the manager's instance, which must exist by this point.
  for (const VolumeType type : EnumValues<VolumeType>()) AudioManager::SetVolume(type, AudioSettingDI::GetVolume(type));
}

}  // namespace rq::Norvo::AudioSystem
