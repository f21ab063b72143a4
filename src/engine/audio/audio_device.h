#pragma once

#include <filesystem>
#include <memory>

/// The sound device. Until a host has opened it, and when there is none, everything plays in silence.
namespace rq::AudioDevice {

/// A clip decoded for the device.
struct Samples;

/// One sound that the device is playing. Whatever is asked of it after its end does nothing.
struct Voice {
  int channel = -1;
  unsigned serial = 0;
};

/// Answers whether there is a device. Clips loaded before this stay silent.
bool Open();
void Close();

/// Null without a device. Any thread may call it. Throws `IoError` for a file that does not decode.
std::shared_ptr<Samples> Decode(const std::filesystem::path& file);

Voice Play(const Samples& samples, bool loop, float gain);
void Adjust(Voice voice, float gain, bool paused);
void Stop(Voice voice);

}  // namespace rq::AudioDevice
