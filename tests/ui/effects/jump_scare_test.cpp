/*
 * Follows a jump scare through its run: a charge with a glitching picture, a quiet gap, the burst
 * with character and scream, and a fade to dark. The fixture writes its sound assets first, then
 * launches and loads a scene around one character's template. Tests wait to chosen moments and
 * look at the objects, and others replay, stop or change the character midway.
 */
#include "ui/effects/jump_scare.h"

#include "core/install.h"
#include "engine/animation/puppet.h"
#include "engine/assets/assets.h"
#include "engine/render/chromatic_aberration.h"
#include "engine/render/glitch_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vignette.h"
#include "support/engine_test.h"
#include "support/pixel_probes.h"
#include "ui/install.h"

namespace rq {
namespace {

using namespace Norvo::AudioSystem;

class JumpScareTest : public EngineTest {
 protected:
  void SetUp() override {
    WriteAsset("charge.yaml", "{type: AudioAsset, audioClip: sounds/silence_2s.ogg}");
    // The clips differ in length, 2 and 3 seconds, so a test can tell by length which of them a
    // controller holds.
    WriteAsset("scream.yaml", "{type: AudioAsset, audioClip: sounds/silence_3s.ogg}");
    Launch([] {
      InstallCore();
      InstallUi();
    });
    Load("rovat");
  }

  void Load(std::string_view who) {
    // Doubled braces come out of fmt as single YAML braces, and only the lone pair takes the
    // character's name.
    LoadScene(fmt::format(R"(
objects:
  - {{name: Main Camera, tag: MainCamera, Camera: {{background: [0, 1, 0]}}}}
  - name: Hud
  - name: Gone
  - template: templates/characters/jump_scare_{}.yaml
    JumpScare:
      jumpScareChargeSfx: charge.yaml
      jumpScareJumpSfx: scream.yaml
      listObjectDeActiveWhenJumpScare: [Gone, Hud])",
                          who));
    // These point into the scene just loaded, so they must be fetched again after every load.
    scare = Find<JumpScare>("Jump Scare");
    glitch = Find<GlitchEffect>("Effects Camera");
    character = Find("Character");
  }

  static Ref<AudioSourceController> Playing(std::string_view clip) {
    // The object is named after the clip and not the asset, so scream.yaml is found as "[ASC]
    // silence_3s".
    const Ref<GameObject> object = Find(fmt::format("[ASC] {}", clip));
    return object->GetComponent<AudioSourceController>();
  }

  bool HoldsStill() {
    const float angle = character->transform.LocalAngle();
    Step(3);
    return character->transform.LocalAngle() == angle;
  }

  Ref<JumpScare> scare;
  Ref<GlitchEffect> glitch;
  Ref<GameObject> character;
};

TEST_F(JumpScareTest, ChargesFallsQuietScreamsAndFadesToDark) {
  // One listed object is already gone when the burst comes. It must be passed over, and Hud after
  // it must still be hidden.
  Find("Gone")->DestroyImmediate();
  const TimelineHandle run = scare->PlayJumpScare();
  Wait(1);
  EXPECT_TRUE(glitch->IsEnabled());
  EXPECT_NEAR(glitch->tearingSpeed, 2.17, 0.1);
  EXPECT_NEAR(glitch->tearingIntensity, 0.47, 0.02);

  // This is 3.4 seconds in, inside the gap: the glitch has ended and the burst is still to come.
  Wait(2.4);
  EXPECT_FALSE(glitch->IsEnabled());
  EXPECT_FALSE(character->IsActive());
  EXPECT_TRUE(Find("Hud")->IsActive());

  Wait(0.2);
  EXPECT_TRUE(character->IsActive());
  EXPECT_EQ(character->GetComponent<Puppet>()->Animation(), "JumpScare_Idle");
  EXPECT_TRUE(Playing("silence_3s")->InUse());
  EXPECT_FALSE(Find("Hud")->IsActive());
  EXPECT_TRUE(Find<ChromaticAberration>("Effects Camera")->IsEnabled());
  EXPECT_TRUE(Find<Vignette>("Effects Camera")->IsEnabled());

  Wait(4.4);
  EXPECT_NEAR(Find<SpriteRenderer>("Dark Front")->color.a, 0.5, 0.03);
  EXPECT_FALSE(HoldsStill());
  Wait(1.35);
  EXPECT_TRUE(run.IsRunning());
  Wait(0.2);
  EXPECT_FALSE(run.IsRunning());
  EXPECT_EQ(Find<SpriteRenderer>("Dark Front")->color.a, 1);
  EXPECT_TRUE(HoldsStill());
}

TEST_F(JumpScareTest, PlayingAgainStartsOverAndKeepsScaledTime) {
  const TimelineHandle first = scare->PlayJumpScare();
  Wait(4.3);
  const Ref<AudioSourceController> scream = Playing("silence_3s");
  Time::SetScale(0);
  const TimelineHandle second = scare->PlayJumpScare();
  EXPECT_FALSE(first.IsRunning());
  // The replay may hand this same controller to its charge sound, so being in use is no failure.
  // Holding a clip over 2.5 seconds would mean the old scream is still playing.
  EXPECT_FALSE(scream->InUse() && scream->AudioClipLength() > 2.5F);

  Wait(20);
  EXPECT_TRUE(second.IsRunning());
  EXPECT_TRUE(glitch->IsEnabled());
  EXPECT_FALSE(character->IsActive());
  Time::SetScale(1);
  Wait(0.5);
  EXPECT_EQ(character->transform.LocalAngle(), 0);
}

TEST_F(JumpScareTest, StoppingLeavesAloneASoundThatHasTakenOverItsController) {
  scare->PlayJumpScare();
  const Ref<AudioSourceController> charge = Playing("silence_2s");
  Wait(2.5);
  // The charge clip is over by now and its controller free. Unless the pool hands out that very
  // one, the rest of the test proves nothing.
  ASSERT_EQ(AudioAssetExtension::Play(Assets::Load<AudioAsset>("scream.yaml")), charge);
  scare->StopJumpScare();
  EXPECT_TRUE(charge->InUse());
  Wait(5);
  EXPECT_FALSE(character->IsActive());
}

TEST_F(JumpScareTest, EachCharactersScareHidesTheStageOnlyOnceItBursts) {
  // The camera's background is pure green, so a green corner means that the stage is not yet
  // covered.
  const auto corner = [] { return Offscreen::Capture().At(20, 20); };
  for (const char* who : {"rovat", "quendle"}) {
    Load(who);
    scare->PlayJumpScare();
    Wait(3);
    EXPECT_THAT(corner(), IsRgb(0, 255, 0)) << who;
    Wait(1);
    EXPECT_LT(corner().g, 30) << who;
    EXPECT_FALSE(character->GetComponent<Puppet>()->Pieces().empty()) << who;
  }
}

}  // namespace
}  // namespace rq
