/*
 * Finds a clip's length from the bytes of its file, without decoding it, so that it is known even
 * when there is no device and `samples` is null.
 */
#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string_view>

#include "base/errors.h"

namespace rq {
namespace {

std::uint64_t LittleEndian(std::string_view bytes) {
  std::uint64_t value = 0;
  // Goes from the last byte to the first: 44 AC 00 00 gives 0xAC44, which is 44100.
  for (size_t i = bytes.size(); i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[i]);
  return value;
}

/// The first packet gives the sample rate, and the last page how many samples there are.
float LengthOf(const std::filesystem::path& file) {
  std::ostringstream content;
  content << std::ifstream(file, std::ios::binary).rdbuf();
  const std::string_view bytes = content.view();

  const size_t header = bytes.find("\x01vorbis");
  const size_t lastPage = bytes.rfind(std::string_view("OggS\0", 5));
  // A failed search gives the largest `size_t`, so the position is checked before an addition to
  // it could wrap round.
  if (header < bytes.size() && header + 16 <= bytes.size() && lastPage < bytes.size() &&
      lastPage + 14 <= bytes.size()) {
    const auto rate = static_cast<float>(LittleEndian(bytes.substr(header + 12, 4)));
    if (rate > 0) return static_cast<float>(LittleEndian(bytes.substr(lastPage + 6, 8))) / rate;
  }
  throw IoError(file.string() + " is no Ogg Vorbis file");
}

}  // namespace

AudioClip::AudioClip(const std::filesystem::path& file) : length(LengthOf(file)), samples(AudioDevice::Decode(file)) {}

}  // namespace rq
