#pragma once

#include <filesystem>
#include <memory>

#include "engine/assets/asset.h"
#include "engine/audio/audio_device.h"

namespace rq {

/// A sound from an Ogg Vorbis file. It is decoded only when there is a device to play it.
class AudioClip final : public Asset {
 public:
  /// Throws `IoError` for any other kind of file.
  explicit AudioClip(const std::filesystem::path& file);

  /// In seconds.
  float Length() const { return length; }
  const AudioDevice::Samples* Samples() const { return samples.get(); }

 private:
  float length;
  std::shared_ptr<AudioDevice::Samples> samples;
};

}  // namespace rq
