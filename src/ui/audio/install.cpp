/*
 * Registers the audio assets and components under their plain class names, including those from
 * the nested `UI` namespace.
 */
#include "ui/audio/install.h"

#include "engine/assets/types.h"
#include "ui/audio/audio_manager.h"
#include "ui/audio/auto_load_volume_saved.h"
#include "ui/audio/volume_widgets.h"

namespace rq {

void InstallGameAudio() {
  using namespace Norvo::AudioSystem;
  Types::Register<AudioAsset>("AudioAsset");
  Types::Register<AudioDatabase>("AudioDatabase");
  Types::Register<AudioManager>("AudioManager");
  Types::Register<AudioSourceController>("AudioSourceController");
  Types::Register<AutoLoadVolumeSaved>("AutoLoadVolumeSaved");
  // The shared base `VolumeWidget` is abstract and cannot be created, so just its concrete
  // controls are listed.
  Types::Register<VolumeSlider>("VolumeSlider");
  Types::Register<Norvo::AudioSystem::UI::VolumeChangeUI>("VolumeChangeUI");
  Types::Register<Norvo::AudioSystem::UI::VolumeToggle>("VolumeToggle");
}

}  // namespace rq
