#pragma once

#include <string>

#include "games/rovat/common/mode_base.h"
#include "games/rovat/feeding/mission_type.h"

namespace rq {
class TweenAnimation;
namespace UI {
class PopupShopRovatMissionItem;
}
}  // namespace rq

namespace rq::RovatFeeding {

class DishManager;
class Food;
class FoodBlender;
class FoodPicker;
class MissionItemManager;
class RovatFeedingCharacter;

/// The feeding game. Rovat asks for one food after another, until he has had enough right ones or too many wrong ones.
/// Mixed foods come in from level 2, and missions from level 3.
class RovatFeedingMode final : public Rovat::ModeBase {
 public:
  static constexpr char STATE_NAME_make_request[] = "make_request";
  static constexpr char TRIGGER_wrong_food[] = "wrong_food";
  static constexpr char TRIGGER_right_food[] = "right_food";
  static constexpr int COIN_PER_RIGHT_FOOD = 10;

  static MissionType RandomMissionType();

  /// Where the pointer is in the world, and what it touches there.
  static Vec2 MousePosToWorldPos();
  static Ref<Food> GetFoodAtMousePosition();
  static bool HasRovatCharacterAtMousePos();
  static bool HasFoodBlenderAtPosition(Vec2 worldPos);
  static bool HasRovatCharacterAtPosition(Vec2 worldPos);

  RovatFeedingMode() : ModeBase(Rovat::feedingProfile) {}

  void Describe(Fields& fields) override;

  /// The lesson that the current request teaches.
  std::string TutorialKey() const;

  void SetPoint(int point);
  void SetAngry(int angry);

  void TurnOffLightAll();
  /// The kitchen is dark, but the dishes show.
  void TurnOnLightForFoods();
  void TurnOnLightAll();
  bool IsFlashLightOn() const { return maskForFoods->IsActive(); }

  /// The food goes into the blender, to Rovat, or back to its dish: the first of these that is under the pointer.
  void OnTouchUpWithFoodPicking(Ref<Food> foodPicking);
  void FoodBlender_OnClick();
  /// Spends the item, whether or not it does anything where it was dropped.
  void OnUseMissionItem(const std::string& itemId);
  /// Each works only in its own mission.
  void UseFlashLight();
  void UseScissor();
  void UseSpecialFood(const std::string& itemId);
  void ButtonShop_OnClick();

  bool tutorialActive = false;  ///< Whether the current request is being taught.

 private:
  void Awake() override;
  void Start() override;
  void BuildGraph() override;
  void SettleEarnings() override;

  void Lobby_OnStateEnter();
  void CreateRequest_OnStateEnter();
  void MakeRequest_OnStateEnter();
  void MakeRequest_OnStateExit();
  void ThrowAwayFood_OnStateEnter() { StartTimeline(ThrowAwayTimeline()); }
  void EatFood_OnStateEnter() { StartTimeline(EatTimeline()); }
  void Lose_OnStateEnter();
  void Win_OnStateEnter();

  bool IsWaitingForFood() const { return CurrentStateName() == STATE_NAME_make_request; }
  void SetUpMission(const std::string& request);
  void Serve(Ref<Food> food);
  /// Counts and pays for the food that Rovat is eating, unless that is done.
  void PayForMeal();
  void CloseShop();

  Timeline BlendTimeline();
  Timeline EatTimeline();
  Timeline ThrowAwayTimeline();
  Timeline SayThanks();
  Timeline LoseTemper();

  Ref<FoodPicker> foodPicker;
  Ref<RovatFeedingCharacter> rovatCharacter;
  Ref<DishManager> dishManager;
  Ref<FoodBlender> foodBlender;
  Ref<MissionItemManager> missionItemManager;
  int requestPoint = 5;  ///< Right foods that win.
  int maxAngry = 5;      ///< Wrong foods that lose.
  Ref<GameObject> dark;
  Ref<GameObject> maskForFoods;
  Ref<Text> textPoint;
  Ref<Text> textAngry;
  Ref<TweenAnimation> pointPop;
  Ref<TweenAnimation> angryPop;
  Ref<GameObject> emissionCoinPoint;
  Ref<Button> buttonShop;
  Ref<GameObject> handTutorial;
  Ref<Norvo::AudioSystem::AudioAsset> itemSfx;  ///< For a flashlight or a scissor that has worked.

  int currentPoint = 0;
  int currentAngry = 0;
  Ref<Food> foodPicked;  ///< What Rovat is eating or refusing.
  MissionType currentMissionType = MissionType::Normal;
  bool isMealUnpaid = false;
  Ref<rq::UI::PopupShopRovatMissionItem> shop;  ///< Once it has been opened.
};

}  // namespace rq::RovatFeeding
