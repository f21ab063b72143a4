#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "games/rovat/feeding/mission_type.h"

namespace rq::RovatFeeding {

class Dish;
class Food;
class FoodBlender;
class MissionItem;
class Pulsing;
class RovatFeedingCharacter;
class RovatFeedingMode;

/// Lays the table for each request, and moves the hands that teach what to do with it.
class DishManager final : public Component {
 public:
  /// The point of the world that shows under an object of the UI.
  static Vec3 GetCurrentWorldPosition(const GameObject& uiObject);

  void Describe(Fields& fields) override;

  /// Gives every dish a food: what the request needs, at random places among fillers.
  void SpawnAllFoodWithFoodRequired(const std::string& foodIdRequired);
  /// One id for each dish, the needed ones first; no plain filler repeats another entry. Gives nothing, after an error
  /// line, for a food that is neither plain nor mixed and when the dishes are too few.
  std::optional<std::vector<std::string>> CompleteListFoodIdNeedSpawn(const std::string& foodIdRequired);
  Ref<Dish> GetFirstDishEmpty() const;
  /// Bags that food, and every other time a decoy as well.
  void PackageRandomFood(const std::string& foodIdRequired);

  /// Starts the mission's tutorial afresh; its hand appears after `timeWait` real seconds.
  void CheckTutorial(MissionType missionType, float timeWait);
  /// Marks the current request's lesson as learned, and hides the hand that moves foods.
  void SetTutorial();
  /// Takes away all that points at the current request, learned or not.
  void StopTutorial();
  void DeActiveAnimDish();
  void DeactiveAnimMissionItem();

  /// Tell a running tutorial that an ingredient went into the blender, and that the blender was tapped.
  void RemoveFoodID(const std::string& foodID);
  void BlenderMixCheck();
  /// Each completes that item's tutorial if its hand has appeared.
  void UseFlashLight() { FinishItemTutorial(useFlashLight); }
  void UseScissorCutTheBag() { FinishItemTutorial(useScissor); }
  void UseCandyFood() { FinishItemTutorial(useSpecialFood); }

  /// Shows or hides the hand at the shop button. It does not come while a tutorial is running.
  void ActiveShopTutorial(bool active);

 private:
  Ref<Dish> FirstDishWith(const std::function<bool(const Food&)>& test) const;

  Timeline TutorialTimeline(float timeWait);
  Timeline TeachServing();
  Timeline TeachScissor();
  /// Pulses `source` and moves the hand from one point to the other, over and over while the tutorial is active.
  Timeline ShowMove(Ref<GameObject> hand, Ref<Pulsing> source, std::function<Vec3()> from, Vec3 to);
  Timeline ShowItemMove(Ref<MissionItem> item, Vec3 to);
  void FinishItemTutorial(bool& isRunning);
  void HideMovingHands();

  std::vector<Ref<Dish>> listDish;
  Ref<RovatFeedingCharacter> rovatCharacter;
  Ref<RovatFeedingMode> rovatFeedingMode;
  Ref<FoodBlender> foodBlender;
  Ref<GameObject> handTutorial;
  Ref<GameObject> handClickBlender;
  Ref<GameObject> handClickShop;
  Ref<GameObject> handTutorialItem;
  Ref<MissionItem> scissorItem;
  Ref<MissionItem> flashLightItem;
  Ref<MissionItem> candyItem;

  std::vector<std::string> listFoodRovatNeed;  ///< A running tutorial strikes off what goes into the blender.
  TimelineHandle crTutorial;
  MissionType currentMissionType = MissionType::Normal;
  /// Each is set while that item's use would end the running tutorial.
  bool useFlashLight = false;
  bool useSpecialFood = false;
  bool useScissor = false;
};

}  // namespace rq::RovatFeeding
