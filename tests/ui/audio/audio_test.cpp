/*
 * Checks volume settings and sound playback with the project's own mixer and audio manager. A
 * volume goes in as a fraction, reaches the mixer in decibels and is saved as a whole percentage.
 * Sounds play through controllers that are handed out again once free. Start must run before any
 * of this, as it launches and puts the manager in the scene.
 */
#include "engine/assets/assets.h"
#include "support/ui_framework_test.h"
#include "ui/audio/audio_manager.h"
#include "ui/audio/audio_setting_di.h"

namespace rq::Norvo::AudioSystem {
namespace {

using testing::ElementsAre;

class Audio : public UiFrameworkTest {
 protected:
  // Left empty to hold back the base set-up, because the restart test needs one launch inside
  // EarlierRun and another after it.
  void SetUp() override {}

  void Start() {
    Launch(Install);
    LoadScene("objects: [{template: templates/audio_manager.yaml}]");
    Step();
  }

  static Ref<AudioAsset> Sound() { return Assets::Load<AudioAsset>("sounds/ui/whoosh.yaml"); }
  static float Decibels(const char* name) { return *Assets::Load<AudioMixer>("sounds/mixer.yaml")->GetFloat(name); }
};

TEST_F(Audio, VolumesMapToDecibelsAndWholePercentages) {
  Start();
  // The columns are volume set, decibels, volume read back and volume saved. Decibels are 30 *
  // (volume - 1), so 0.456 gives -16.32, but zero drops to -80. Saving cuts 0.456 to 0.45, yet
  // must not lose a percent on 0.53, which a float cannot hold exactly.
  const std::array<float, 4> cases[] = {{0.5F, -15, 0.5F, 0.5F},
                                        {0, -80, 0, 0},
                                        {1.7F, 0, 1, 1},
                                        {0.456F, -16.32F, 0.456F, 0.45F},
                                        {0.53F, -14.1F, 0.53F, 0.53F}};
  for (const auto& [volume, decibels, readBack, saved] : cases) {
    AudioManager::SetVolumeAndSave(VolumeType::SFX, volume);
    EXPECT_NEAR(Decibels("SFX"), decibels, 1e-3);
    EXPECT_NEAR(AudioManager::GetVolume(VolumeType::SFX), readBack, 1e-5);
    EXPECT_FLOAT_EQ(AudioSettingDI::GetVolume(VolumeType::SFX), saved);
  }
  EXPECT_EQ(AudioManager::GetVolume("Voice"), 1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Cannot getFloat audio mixer group with name: Voice"));
}

TEST_F(Audio, TheControlsSetVolumesThatOutlastARestart) {
  EarlierRun([&] {
    Start();
    LoadScene(R"(objects:
      - Canvas:
        children:
          - {template: templates/ui/slider.yaml, VolumeSlider: {slider: ., listVolumeType: [Music]}}
          - {name: Toggle, RectTransform: {anchor: top}, Toggle: , VolumeToggle: {toggle: ., listVolumeType: [SFX]}}
          - template: templates/ui/button_back.yaml
            VolumeChangeUI: {listButtonChange: [.], onUI: Icon, offUI: Muted, listVolumeType: [UI]}
            children: [{name: Muted}])");
    for (const char* control : {"Slider", "Toggle", "Button Back"}) player->TapNow(control);
  });
  Start();
  // The tap left the slider at one half, hence -15, and switched the other two off.
  EXPECT_THAT((std::array{Decibels("Music"), Decibels("SFX"), Decibels("UI")}), ElementsAre(-15, -80, -80));
}

TEST_F(Audio, ASoundTakesItsLengthAndItsSourceIsUsedAgain) {
  Start();
  const auto first = AudioAssetExtension::Play(Sound());
  EXPECT_EQ(first->Object().name, "[ASC] whoosh");
  EXPECT_EQ(first->OutputAudioMixerGroup().name, "UI");
  first->Pause();
  Wait(5);
  first->UnPause();
  // The five paused seconds must not count towards the length. The two waits together allow
  // release from 0.05 seconds early to 0.07 late.
  EXPECT_FALSE(WaitUntil([&] { return !first->InUse(); }, Sound()->Length() - 0.05));
  EXPECT_TRUE(WaitUntil([&] { return !first->InUse(); }, 0.12));

  EXPECT_EQ(AudioAssetExtension::LoopIfSet(Sound()), first);
  for (int i = 0; i < 30; ++i) AudioAssetExtension::Play(Sound());
  Wait(11);
  EXPECT_TRUE(first->InUse());
  // Surplus controllers are gone after the wait, while the looping one is kept and still in use.
  EXPECT_EQ(Scenes::FindAll<AudioSourceController>(Include::Inactive).size(), 21U);

  first->AudioSource()->DestroyImmediate();
  first->PlayFromStart();
  first->Stop();
  LoadScene("objects: []");
  EXPECT_TRUE(AudioAssetExtension::Play(Sound())->InUse());

  EXPECT_FALSE(AudioAssetExtension::Play(nullptr));
  EXPECT_FALSE(AudioAssetExtension::Play(Assets::Create<AudioAsset>()));
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("Cannot play because audio asset is empty!", "Cannot play because audio clip is empty!"));
}

}  // namespace
}  // namespace rq::Norvo::AudioSystem
