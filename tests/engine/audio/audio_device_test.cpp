/*
 * Runs the audio device against a mix written to disk, so that loudness can be measured instead of
 * heard. Start brings up the engine, the device and a looping tone that plays through a mixer
 * group. The tests then change the source, the mixer or the device, and Level reads fresh samples
 * back from the file. Changes to volume and to the source's own pause are given a frame first
 * through LevelAfterAFrame. With an unknown driver there is no file to read, so that test follows
 * playback time alone.
 */
#include "engine/audio/audio_device.h"

#include <cstdlib>
#include <fstream>
#include <thread>

#include <SDL2/SDL.h>

#include "base/errors.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace rq {
namespace {

/// Plays through the real mixer into a file, which SDL's disk driver fills with samples on the real clock.
class SoundDevice : public EngineTest {
 protected:
  // The variables must be set before Open, because SDL reads them when it starts its audio.
  void Start(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILE", mix.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);
    WriteAsset("desk.yaml", "{type: AudioMixer, groups: {Tones: 0}}");
    Launch();
    hasDevice = AudioDevice::Open();
    LoadScene(R"(objects:
      - {name: Tone, AudioSource: {clip: sounds/tone_1s.ogg, loop: true, output: {mixer: desk.yaml, name: Tones}}})");
    tone = Find<AudioSource>("Tone");
    Step();
  }

  /// The loudest of the samples that are mixed from now on, as a share of the tone's own level.
  float Level() const {
    constexpr std::uintmax_t kUnderWay = 16384;  // Bytes that may be mixed already and not yet written.
    constexpr float kToneLevel = 16384;
    std::array<std::int16_t, 2048> samples{};
    const std::uintmax_t start = std::filesystem::file_size(mix) + kUnderWay;
    // Waits for 16384 + 4096 bytes beyond the present end, so the 2048 samples read were all mixed
    // after the call. Each nap lasts at least 1 ms, so a stalled device is reported after some 30
    // seconds.
    for (int naps = 0; std::filesystem::file_size(mix) < start + sizeof(samples); ++naps) {
      if (naps > 30'000) throw Error("The device has stopped mixing");
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::ifstream(mix, std::ios::binary).seekg(start).read(reinterpret_cast<char*>(samples.data()), sizeof(samples));
    return std::ranges::max(samples) / kToneLevel;
  }

  float LevelAfterAFrame() {
    Step();
    return Level();
  }

  const std::filesystem::path mix = files.Path() / "mix.raw";
  bool hasDevice = false;
  Ref<AudioSource> tone;
};

TEST_F(SoundDevice, TheMixFollowsVolumesPausesAndStops) {
  Start("disk");
  ASSERT_TRUE(hasDevice);
  EXPECT_NEAR(Level(), 1, 0.06);
  tone->SetVolume(0.5F);
  EXPECT_NEAR(LevelAfterAFrame(), 0.5, 0.03);
  // The group's volume is in decibels: -6 is a factor of about 0.501, which turns 0.5 into 0.25.
  Assets::Load<AudioMixer>("desk.yaml")->SetFloat("Tones", -6);
  EXPECT_NEAR(LevelAfterAFrame(), 0.25, 0.02);

  tone->Pause();
  EXPECT_EQ(LevelAfterAFrame(), 0);
  player->SetPaused(true);
  player->SetPaused(false);
  EXPECT_EQ(Level(), 0) << "The application's resuming does not end a source's own pause";
  tone->UnPause();
  EXPECT_NEAR(LevelAfterAFrame(), 0.25, 0.02);
  player->SetPaused(true);
  EXPECT_EQ(Level(), 0);
  player->SetPaused(false);
  EXPECT_NEAR(Level(), 0.25, 0.02);

  tone->SetEnabled(false);
  EXPECT_EQ(Level(), 0);
  tone->SetEnabled(true);
  EXPECT_NEAR(LevelAfterAFrame(), 0.25, 0.02);

  Quit();
  EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));
}

TEST_F(SoundDevice, AVoiceThatHasEndedCannotTouchTheNextOnItsChannel) {
  Start("disk");
  tone->Stop();
  const AudioDevice::Samples& samples = *tone->Clip()->Samples();
  const AudioDevice::Voice ended = AudioDevice::Play(samples, true, 1);
  AudioDevice::Adjust(ended, 1, true);
  AudioDevice::Stop(ended);
  // The rest proves something only if the new voice has got the same channel, hence the assertion.
  ASSERT_EQ(AudioDevice::Play(samples, true, 0.5F).channel, ended.channel);
  AudioDevice::Adjust(ended, 0, true);
  AudioDevice::Stop(ended);
  EXPECT_NEAR(Level(), 0.5, 0.03);
}

TEST_F(SoundDevice, WithoutOneASoundStillTakesItsLength) {
  Start("no such driver");
  EXPECT_FALSE(hasDevice);
  Wait(1.25);
  // The clip lasts one second and loops, so 1.25 s leaves it at 0.25. The pause holds it there for
  // 5 s. After that 0.7 s reaches 0.95, still playing, and 0.1 s more passes the end.
  EXPECT_NEAR(tone->PlaybackTime(), 0.25, 1e-3);
  tone->loop = false;
  tone->Pause();
  Wait(5);
  tone->Play();
  Wait(0.7);
  EXPECT_TRUE(tone->IsPlaying());
  Wait(0.1);
  EXPECT_FALSE(tone->IsPlaying());
}

}  // namespace
}  // namespace rq
