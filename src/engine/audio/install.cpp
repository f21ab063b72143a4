/*
 * Connects audio to the engine: data files can name the mixer and the source, `.ogg` files become
 * clips, and the device closes at shutdown.
 */
#include "engine/audio/install.h"

#include "engine/assets/asset_files.h"
#include "engine/assets/types.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/frame_loop.h"

namespace rq {

void InstallAudio() {
  Types::Register<AudioMixer>("AudioMixer");
  Types::Register<AudioSource>("AudioSource");
  AssetFiles::RegisterImporter(".ogg", [](const auto& file) { return std::make_unique<AudioClip>(file); });
  FrameLoop::Attach(Phase::Shutdown, AudioDevice::Close);
}

}  // namespace rq
