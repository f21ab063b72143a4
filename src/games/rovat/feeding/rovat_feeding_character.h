#pragma once

#include <string>

#include "games/rovat/common/character_base.h"
#include "ui/audio/audio_asset.h"

namespace rq {
class ParticleSystem;
}

namespace rq::RovatFeeding {

class Food;

/// Rovat at the table: he asks for a food, and eats or refuses what he is given.
class RovatFeedingCharacter final : public Rovat::CharacterBase {
 public:
  static constexpr std::string_view ANIM_NAME_eat = "Eat";

  void Describe(Fields& fields) override;

  const std::string& CurrentFoodRequired() const { return currentFoodRequired; }
  bool IsFoodRight(const std::string& foodId) const { return foodId == currentFoodRequired; }
  /// Each makes up his mind anew, and gives the id of what he now wants.
  const std::string& CreateFoodRequest();
  const std::string& ChangeRequestToSpecialFood();

  bool IsSpeaking() const { return crSpeak.IsRunning(); }
  /// Types the line in place of any earlier one. Await the result to wait for the typing.
  TimelineHandle Speak(std::string content, float duration, bool isAngry);
  TimelineHandle SpeakRequest();
  TimelineHandle SpeakNotWantFood(const Food& food);
  TimelineHandle SpeakNotWantBag();

  /// Each ends with the food destroyed.
  TimelineHandle EatFood(Ref<Food> food);
  TimelineHandle ThrowAwayFood(Ref<Food> food);

  bool useMixFood = false;  ///< Whether he may ask for mixed foods.

 private:
  Timeline EatTimeline(Ref<Food> food);
  Timeline ThrowAwayTimeline(Ref<Food> food);

  Ref<Norvo::AudioSystem::AudioAsset> eatFoodSfx;
  Ref<Norvo::AudioSystem::AudioAsset> refuseSfx;
  Ref<Norvo::AudioSystem::AudioAsset> throwSfx;
  Ref<ParticleSystem> crumbs;
  Ref<ParticleSystem> fumes;

  std::string currentFoodRequired;
  TimelineHandle crThrowAwayFood;
  TimelineHandle crEatFood;
};

}  // namespace rq::RovatFeeding
