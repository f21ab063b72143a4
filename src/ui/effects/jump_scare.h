#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "ui/audio/audio_asset.h"

namespace rq {

class ChromaticAberration;
class GlitchEffect;
class Puppet;
class SpriteRenderer;
class Tween;
class Vignette;

/// The scare before every lose window: the screen glitches while a sound builds, goes quiet, and then a character
/// bursts out screaming until all fades to dark. It runs on scaled time.
class JumpScare final : public Component {
 public:
  /// Takes a glitch from calm to wild.
  static Tween SwellGlitch(Ref<GlitchEffect> glitch, float seconds);

  void Describe(Fields& fields) override;

  /// Starts the scare over. It lasts the charging sound's length plus 7.5 seconds, and leaves the scene dark.
  TimelineHandle PlayJumpScare();
  /// Ends the scare and its sound, and leaves the picture as it is.
  void StopJumpScare();
  /// Hides the character and the dark layers, and switches the image effects off.
  void SetupToNormal();
  /// Deactivates the objects that must not show in front of the character.
  void DeActiveListObject();

 private:
  void Awake() override;
  void Start() override;

  Timeline ScareTimeline();
  Timeline Charge();
  Timeline Scream();
  /// Plays the sound, if there is one, and answers its length.
  float PlaySound(Ref<Norvo::AudioSystem::AudioAsset> sound);
  void SetShown(bool shown);

  Ref<SpriteRenderer> darkBack;
  Ref<SpriteRenderer> darkFront;
  Ref<Puppet> character;
  std::string jumpScareAnimName = "JumpScare_Idle";
  std::vector<Ref<GameObject>> listObjectDeActiveWhenJumpScare;
  Ref<GlitchEffect> glitchPP;
  Ref<ChromaticAberration> chromaticPP;
  Ref<Vignette> vignettePP;
  Ref<Norvo::AudioSystem::AudioAsset> jumpScareChargeSfx;
  Ref<Norvo::AudioSystem::AudioAsset> jumpScareJumpSfx;

  TimelineHandle crPlayJumpScare;
  Ref<Norvo::AudioSystem::AudioSourceController> ascJumpScare;
  Ref<AudioClip> playedClip;
  float characterAngle = 0;
};

}  // namespace rq
