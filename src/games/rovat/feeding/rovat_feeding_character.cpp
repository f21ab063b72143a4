/*
 * Holds what Rovat wants and plays out his reactions. A request is drawn from the food table and
 * kept as an id, which his spoken request and the check of a served food both read. Eating and
 * throwing away are timelines: starting one stops its own earlier run, and the caller can await
 * the handle to learn when it has ended.
 */
#include "games/rovat/feeding/rovat_feeding_character.h"

#include <utility>

#include "base/random.h"
#include "engine/animation/tweens.h"
#include "engine/render/particle_system.h"
#include "games/rovat/feeding/food.h"
#include "games/rovat/feeding/rovat_food_table.h"
#include "ui/popups/popup_speak.h"

namespace rq::RovatFeeding {
namespace {

namespace Audio = Norvo::AudioSystem::AudioAssetExtension;

constexpr int kHighestPlainDraw = 40;  // Of 0 to 99.
constexpr float kRequestSeconds = 2.5F;
constexpr float kComplaintSeconds = 1.5F;
constexpr float kEatSeconds = 1;
constexpr float kThrowSeconds = 1;
constexpr float kThrownToX = 8;
constexpr float kThrownSpin = -720;

}  // namespace

void RovatFeedingCharacter::Describe(Fields& fields) {
  CharacterBase::Describe(fields);
  fields("eatFoodSfx", eatFoodSfx);
  fields("refuseSfx", refuseSfx);
  fields("throwSfx", throwSfx);
  fields("crumbs", crumbs);
  fields("fumes", fumes);
}

// The result refers to the field itself, so a caller that needs this id after the next change of
// request must copy it.
const std::string& RovatFeedingCharacter::CreateFoodRequest() {
  // Without `useMixFood` nothing is drawn and the food is plain. With it, 0 to 40 give a plain
  // food and 41 to 99 a mixed one, 59 draws in 100.
  const bool mixed = useMixFood && Random::Range(0, 100) > kHighestPlainDraw;
  return currentFoodRequired = RovatFoodTable::DrawFoodId(mixed ? RovatFoodType::Mix : RovatFoodType::Primitive);
}

const std::string& RovatFeedingCharacter::ChangeRequestToSpecialFood() {
  return currentFoodRequired = RovatFoodTable::DrawFoodId(RovatFoodType::Special);
}

TimelineHandle RovatFeedingCharacter::Speak(std::string content, float duration, bool isAngry) {
  return StartSpeech(
      Say(std::move(content), duration, isAngry ? ANIM_NAME_angry_talk : ANIM_NAME_talk, ANIM_NAME_idle));
}

TimelineHandle RovatFeedingCharacter::SpeakRequest() {
  // An id that the table has no name for leaves the name blank instead of failing.
  const std::string name = RovatFoodTable::GetFoodName(currentFoodRequired).value_or("");
  return Speak(fmt::format("给我 <color=green>{}</color>", name), kRequestSeconds, false);
}

TimelineHandle RovatFeedingCharacter::SpeakNotWantFood(const Food& food) {
  const std::string name = RovatFoodTable::GetFoodName(food.FoodId()).value_or("");
  return Speak(fmt::format("我不想吃 <color=red>{}</color>", name), kComplaintSeconds, true);
}

TimelineHandle RovatFeedingCharacter::SpeakNotWantBag() {
  return Speak("What do you think, you made me eat a <color=red>Bag</color>?", kComplaintSeconds, true);
}

TimelineHandle RovatFeedingCharacter::EatFood(Ref<Food> food) {
  crEatFood.Stop();
  return crEatFood = StartTimeline(EatTimeline(food));
}

TimelineHandle RovatFeedingCharacter::ThrowAwayFood(Ref<Food> food) {
  crThrowAwayFood.Stop();
  return crThrowAwayFood = StartTimeline(ThrowAwayTimeline(food));
}

Timeline RovatFeedingCharacter::EatTimeline(Ref<Food> food) {
  // The food goes before the chewing starts, so nothing below may touch it.
  food->DestroySelf();
  PopupSpeak()->Close();
  ChangeAnim(ANIM_NAME_eat, true);
  Audio::PlayIfSet(eatFoodSfx);
  crumbs->Play();
  co_await Seconds(kEatSeconds);
  // Back to idle only if he is still in the eating animation; one that began during the wait is
  // left alone.
  ChangeAnim_If_CurrentAnimMatch(ANIM_NAME_idle, ANIM_NAME_eat, true);
}

Timeline RovatFeedingCharacter::ThrowAwayTimeline(Ref<Food> food) {
  Audio::PlayIfSet(refuseSfx);
  fumes->Play();
  // A packaged food is refused as a bag, whatever is inside. The throw waits until the line has
  // been typed.
  co_await (food->IsPackaged() ? SpeakNotWantBag() : SpeakNotWantFood(*food));
  Audio::PlayIfSet(throwSfx);
  // Not awaited, so that the food spins while it flies. Both tweens take the same time, and the
  // food is destroyed after the awaited one.
  Tweens::Rotate(food->Object(), kThrownSpin, kThrowSeconds);
  co_await Tweens::MoveX(food->Object(), kThrownToX, kThrowSeconds);
  food->DestroySelf();
}

}  // namespace rq::RovatFeeding
