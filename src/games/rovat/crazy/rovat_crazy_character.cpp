/*
 * Plays the boss's animations and sounds and keeps his health. `TakeDamage` is the way in for a
 * hit: it lowers the health, starts the cough, and at zero starts the cure and raises `onDead`.
 * Speech and laughter go through `StartSpeech`, while the cough has its own handle, so the two can
 * overlap. For that reason a timeline that ends resets the animation only if its own is still
 * playing.
 */
#include "games/rovat/crazy/rovat_crazy_character.h"

#include "base/random.h"
#include "engine/animation/tweens.h"
#include "ui/screen/screen_in_world.h"

namespace rq::RovatCrazy {
namespace {

using Norvo::AudioSystem::AudioAssetExtension::PlayIfSet;

constexpr float kCoughSeconds = 1;
constexpr float kSecondsBeforeCalm = 0.9F;
constexpr float kCalmWalkSpeed = 3;
constexpr float kThanksSeconds = 2;
constexpr float kDeathSeconds = 2;
constexpr Shake kDeathShake{.strength = 0.2F, .vibrato = 50, .randomness = 90};

}  // namespace

void RovatCrazyCharacter::Describe(Fields& fields) {
  CharacterBase::Describe(fields);
  fields("maxHp", maxHp);
  fields("currentHp", currentHp);
  fields("visual", visual);
  fields("moveWithListPoint", moveWithListPoint);
  fields("listCoughSfx", listCoughSfx);
  fields("laughSfx", laughSfx);
  fields("onTakeDamage", onTakeDamage);
  fields("onDead", onDead);
}

TimelineHandle RovatCrazyCharacter::Speak(std::string content, float duration) {
  return StartSpeech(Say(std::move(content), duration, ANIM_NAME_angry_talk, ANIM_NAME_angry_idle));
}

TimelineHandle RovatCrazyCharacter::SpeakNotAngry(std::string content, float duration) {
  return StartSpeech(Say(std::move(content), duration, ANIM_NAME_talk, ANIM_NAME_idle));
}

Timeline RovatCrazyCharacter::LaughTimeline(float duration) {
  PlayIfSet(laughSfx);
  ChangeAnim(ANIM_NAME_angry_talk, true);
  co_await RealSeconds(duration);
  // A cough that began during the laugh has changed the animation, and it is then left alone.
  ChangeAnim_If_CurrentAnimMatch(ANIM_NAME_angry_idle, ANIM_NAME_angry_talk, true);
}

void RovatCrazyCharacter::TakeDamage(float damage) {
  // The health test lets the cure and `onDead` happen only once, however many bullets arrive.
  if (!canTakeDamage || currentHp <= 0) return;
  currentHp = std::max(0.0F, currentHp - damage);
  PlayTakeDamageFx();
  // Raised for the last hit too, with the health already at zero.
  onTakeDamage.Invoke();
  if (currentHp > 0) return;
  Rescued();
  onDead.Invoke();
}

void RovatCrazyCharacter::PlayTakeDamageFx() {
  // Otherwise the earlier cough's end would cut the new one short. With hits at 0 and 0.6 seconds,
  // he coughs until 1.6.
  crTakeDamageFx.Stop();
  crTakeDamageFx = StartTimeline(TakeDamageFxTimeline());
}

Timeline RovatCrazyCharacter::TakeDamageFxTimeline() {
  if (!listCoughSfx.empty()) PlayIfSet(listCoughSfx[Random::Range(0, static_cast<int>(listCoughSfx.size()))]);
  ChangeAnim(ANIM_NAME_eat_medicine, true);
  co_await Seconds(kCoughSeconds);
  ChangeAnim_If_CurrentAnimMatch(ANIM_NAME_angry_idle, ANIM_NAME_eat_medicine, true);
}

Timeline RovatCrazyCharacter::RescuedTimeline() {
  StopMove();
  // Slightly shorter than the cough's 1 second. The calm animation is therefore in place when the
  // last cough ends, which finds no match and does not make him angry again.
  co_await Seconds(kSecondsBeforeCalm);
  ChangeAnim(ANIM_NAME_idle, false);
  const Vec3 centre(ScreenInWorld::Instance()->Center(), 0);
  // Gives a steady walking speed from wherever he stands: 6 units at speed 3 take 2 seconds.
  const float seconds = glm::distance(GetTransform().Position(), centre) / kCalmWalkSpeed;
  co_await Tweens::Move(Object(), centre, seconds).SetEase(Ease::Linear);
  SpeakNotAngry("谢谢，没有你，我会成为怪物", kThanksSeconds);
}

Timeline RovatCrazyCharacter::DeadTimeline() {
  StopMove();
  co_await Tweens::ShakePosition(visual, kDeathSeconds, kDeathShake).SetEase(Ease::InSine);
  Object().SetActive(false);
}

}  // namespace rq::RovatCrazy
