/*
 * Plays a scare as one timeline of three stages: a glitch that swells as long as the charging
 * sound lasts, a pause, and a scream that ends in a fade. Starting it stops a scare still under
 * way and resets the picture first. The current sound's controller and clip are remembered so that
 * stopping can reach the sound as well. Each stage ties its tweens to scope guards, so they don't
 * outlive it.
 */
#include "ui/effects/jump_scare.h"

#include "base/scope_exit.h"
#include "engine/animation/puppet.h"
#include "engine/animation/tweens.h"
#include "engine/render/chromatic_aberration.h"
#include "engine/render/glitch_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vignette.h"

namespace rq {
namespace {

// The calm values are both the resting state and the start of the swell, so the glitch sets in
// without a jump.
constexpr float kCalmTearingSpeed = 1;
constexpr float kWildTearingSpeed = 5;
constexpr float kCalmTearingIntensity = 0.25F;
constexpr float kWildTearingIntensity = 1;
// The quiet, the scream and the fade add up to the 7.5 seconds promised in the header, so change
// them together.
constexpr float kQuietSeconds = 1.5F;
constexpr float kScreamSeconds = 3;
constexpr float kFadeSeconds = 3;
constexpr float kShakeCycleSeconds = 1;
// Without a fade-out the shake keeps its strength from one loop to the next.
constexpr Shake kShake{.strength = 15, .vibrato = 100, .randomness = 90, .fadeOut = false};

}  // namespace

void JumpScare::Describe(Fields& fields) {
  fields("darkBack", darkBack);
  fields("darkFront", darkFront);
  fields("character", character);
  fields("jumpScareAnimName", jumpScareAnimName);
  fields("listObjectDeActiveWhenJumpScare", listObjectDeActiveWhenJumpScare);
  fields("glitchPP", glitchPP);
  fields("chromaticPP", chromaticPP);
  fields("vignettePP", vignettePP);
  fields("jumpScareChargeSfx", jumpScareChargeSfx);
  fields("jumpScareJumpSfx", jumpScareJumpSfx);
}

// Taken before a shake can turn the character, so that `SetupToNormal` has a resting angle to
// return to.
void JumpScare::Awake() { characterAngle = character->GetTransform().LocalAngle(); }

void JumpScare::Start() {
  // A scare may have been started before this runs, and a reset would then switch off its effects.
  if (!crPlayJumpScare.IsRunning()) SetupToNormal();
}

// One share drives both values and keeps them in step: at 0.5 the speed is 3 and the intensity
// 0.625.
Tween JumpScare::SwellGlitch(Ref<GlitchEffect> glitch, float seconds) {
  const auto show = [glitch](float share) {
    glitch->tearingSpeed = Lerp(kCalmTearingSpeed, kWildTearingSpeed, share);
    glitch->tearingIntensity = Lerp(kCalmTearingIntensity, kWildTearingIntensity, share);
  };
  return Tweens::Value(glitch, 0, 1, seconds, show).SetEase(Ease::InSine);
}

TimelineHandle JumpScare::PlayJumpScare() {
  StopJumpScare();
  return crPlayJumpScare = StartTimeline(ScareTimeline());
}

void JumpScare::StopJumpScare() {
  // The handle and the controller are emptied as they are read, so a second call finds nothing
  // left to stop.
  std::exchange(crPlayJumpScare, {}).Stop();
  // Once our sound has ended, its controller may be playing someone else's.
  const auto controller = std::exchange(ascJumpScare, nullptr);
  if (controller && controller->InUse() && controller->AudioClip() == playedClip) controller->Stop();
}

void JumpScare::SetupToNormal() {
  SetShown(false);
  darkFront->Object().SetActive(false);
  character->GetTransform().SetLocalAngle(characterAngle);
  glitchPP->SetEnabled(false);
  glitchPP->tearingSpeed = kCalmTearingSpeed;
  glitchPP->tearingIntensity = kCalmTearingIntensity;
}

void JumpScare::DeActiveListObject() {
  for (const Ref<GameObject> object : listObjectDeActiveWhenJumpScare) {
    if (object) object->SetActive(false);
  }
}

Timeline JumpScare::ScareTimeline() {
  // A scare stopped midway leaves its picture behind, so each run begins with a reset.
  SetupToNormal();
  co_await Charge();
  co_await Seconds(kQuietSeconds);
  co_await Scream();
}

Timeline JumpScare::Charge() {
  // The sound's length sets the length of this stage; without a sound it is 0.
  const float seconds = PlaySound(jumpScareChargeSfx);
  glitchPP->SetEnabled(true);
  const Tween rise = SwellGlitch(glitchPP, seconds);
  const ScopeExit stopRise([&] { rise.Kill(); });
  co_await Seconds(seconds);
  glitchPP->SetEnabled(false);
}

Timeline JumpScare::Scream() {
  PlaySound(jumpScareJumpSfx);
  // These objects go before the character appears, so that they never cover it.
  DeActiveListObject();
  character->Restart(jumpScareAnimName, true);
  SetShown(true);
  const Tween shake = Tweens::ShakeRotation(character->Object(), kShakeCycleSeconds, kShake);
  shake.SetEase(Ease::Linear).SetLoops(Tween::kForever);
  // The shake loops forever, so this guard is what ends it. It lasts until the function ends, so
  // the character keeps shaking during the fade.
  const ScopeExit stopShake([&] { shake.Kill(); });
  co_await Seconds(kScreamSeconds);

  darkFront->Object().SetActive(true);
  const Tween fade = Tweens::Fade(darkFront, 1, kFadeSeconds).SetEase(Ease::Linear);
  const ScopeExit stopFade([&] { fade.Kill(); });
  co_await fade;
}

float JumpScare::PlaySound(Ref<Norvo::AudioSystem::AudioAsset> sound) {
  ascJumpScare = Norvo::AudioSystem::AudioAssetExtension::PlayIfSet(sound);
  if (!ascJumpScare) return 0;
  playedClip = ascJumpScare->AudioClip();
  return ascJumpScare->AudioClipLength();
}

// `darkFront` is left out because it appears only for the closing fade.
void JumpScare::SetShown(bool shown) {
  darkBack->Object().SetActive(shown);
  character->Object().SetActive(shown);
  chromaticPP->SetEnabled(shown);
  vignettePP->SetEnabled(shown);
}

}  // namespace rq
