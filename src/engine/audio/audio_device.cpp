/*
 * Plays sounds on a fixed set of mixer channels and hands out voices, which name a channel and the
 * serial of the sound started there. Without an open device, Decode gives null and Play an empty
 * voice.
 */
#include "engine/audio/audio_device.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "base/errors.h"
#include "base/log.h"
#include "engine/host/quiet_terminal.h"

namespace rq::AudioDevice {

struct Samples {
  std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk;
};

namespace {

constexpr int kVoices = 32;

std::atomic<bool> isOpen = false;
std::array<unsigned, kVoices> serials{};

// A free channel is used again and its serial then goes up: once sound 8 starts on channel 3, the
// voice {3, 7} no longer matches. An empty voice fails on its channel, -1, before it could index
// the array.
bool Owns(Voice voice) { return isOpen && voice.channel >= 0 && serials[voice.channel] == voice.serial; }

int Level(float gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.0F, 1.0F) * MIX_MAX_VOLUME)); }

}  // namespace

bool Open() {
  // The sounds are mono, and so is the mix: decoded tunes then take half the memory.
  const bool found = Quietly([] {
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 1, 1024, nullptr, 0) == 0;
  });
  if (!found) {
    Log::Info("Playing in silence: {}", SDL_GetError());
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kVoices);
  // Set last, as another thread may call Decode and must not find the mixer half set up.
  isOpen = true;
  return true;
}

void Close() {
  // Clearing the flag here makes a second Close, or one without Open, do nothing.
  if (!isOpen.exchange(false)) return;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<Samples> Decode(const std::filesystem::path& file) {
  if (!isOpen) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) throw IoError(fmt::format("Cannot decode {}: {}", file.string(), Mix_GetError()));
  return std::make_shared<Samples>(Samples{{chunk, Mix_FreeChunk}});
}

Voice Play(const Samples& samples, bool loop, float gain) {
  // -1 asks for a free channel of any group. When none is left, the new sound is dropped and the
  // running ones go on.
  const int channel = isOpen ? Mix_GroupAvailable(-1) : -1;
  if (channel < 0) return {};
  Mix_Volume(channel, Level(gain));
  Mix_PlayChannel(channel, samples.chunk.get(), loop ? -1 : 0);
  return {channel, ++serials[channel]};
}

void Adjust(Voice voice, float gain, bool paused) {
  if (!Owns(voice)) return;
  Mix_Volume(voice.channel, Level(gain));
  if (paused) {
    Mix_Pause(voice.channel);
  } else {
    Mix_Resume(voice.channel);
  }
}

void Stop(Voice voice) {
  if (Owns(voice)) Mix_HaltChannel(voice.channel);
}

}  // namespace rq::AudioDevice
