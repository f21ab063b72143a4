/*
 * Runs the feeding game as a state graph. The lobby resets the scores; then each round makes a
 * request, waits for a food, and has Rovat eat it or throw it away, until the points or the anger
 * reach their limit. Eating and throwing away are timelines whose last step sets the trigger that
 * picks the next state. The food picker is active only while a food is awaited. A meal's pay is
 * tracked by a flag, so that it can be settled early and still count once.
 */
#include "games/rovat/feeding/rovat_feeding_mode.h"

#include <utility>

#include "base/random.h"
#include "economy/display/money_displayer.h"
#include "economy/helpers/vibration.h"
#include "economy/money/money_di.h"
#include "economy/player/setting_di.h"
#include "engine/gui/button.h"
#include "engine/gui/text.h"
#include "games/rovat/feeding/dish_manager.h"
#include "games/rovat/feeding/food_blender.h"
#include "games/rovat/feeding/food_picker.h"
#include "games/rovat/feeding/mission_item_manager.h"
#include "games/rovat/feeding/popup_shop.h"
#include "games/rovat/feeding/rovat_feeding_character.h"
#include "games/rovat/feeding/rovat_food_table.h"
#include "games/rovat/feeding/tutorial_di.h"
#include "ui/popups/popup_speak.h"

namespace rq::RovatFeeding {
namespace {

constexpr int kFirstMixLevel = 2;
constexpr int kFirstMissionLevel = 3;
constexpr float kTutorialDelaySeconds = 3;
constexpr float kThanksTypingSeconds = 1;
constexpr float kThanksSeconds = 2;

}  // namespace

void RovatFeedingMode::Describe(Fields& fields) {
  ModeBase::Describe(fields);
  fields("foodPicker", foodPicker);
  fields("rovatCharacter", rovatCharacter);
  fields("dishManager", dishManager);
  fields("foodBlender", foodBlender);
  fields("missionItemManager", missionItemManager);
  fields("requestPoint", requestPoint);
  fields("maxAngry", maxAngry);
  fields("dark", dark);
  fields("maskForFoods", maskForFoods);
  fields("textPoint", textPoint);
  fields("textAngry", textAngry);
  fields("pointPop", pointPop);
  fields("angryPop", angryPop);
  fields("emissionCoinPoint", emissionCoinPoint);
  fields("buttonShop", buttonShop);
  fields("handTutorial", handTutorial);
  fields("itemSfx", itemSfx);
}

void RovatFeedingMode::Awake() {
  ModeBase::Awake();
  foodPicker->onTouchUpWithFoodPicking.Add(this, &RovatFeedingMode::OnTouchUpWithFoodPicking);
  foodBlender->onClick.Add(this, &RovatFeedingMode::FoodBlender_OnClick);
  missionItemManager->onUseItem.Add(this, &RovatFeedingMode::OnUseMissionItem);
  buttonShop->onClick.Add(this, &RovatFeedingMode::ButtonShop_OnClick);
}

void RovatFeedingMode::BuildGraph() {
  using Mode = RovatFeedingMode;
  AddState("lobby", {-148, -95}, {this, &Mode::Lobby_OnStateEnter});
  AddState("create_request", {8, -15}, {this, &Mode::CreateRequest_OnStateEnter});
  AddState(STATE_NAME_make_request, {338, 142}, {this, &Mode::MakeRequest_OnStateEnter})
      .RegisterOnStateExit({this, &Mode::MakeRequest_OnStateExit});
  AddState("throw_away_food", {500, 371}, {this, &Mode::ThrowAwayFood_OnStateEnter});
  AddState("eat_food", {186, 451}, {this, &Mode::EatFood_OnStateEnter});
  AddState("lose", {662, 493}, {this, &Mode::Lose_OnStateEnter});
  AddState("win", {345, 562}, {this, &Mode::Win_OnStateEnter});

  // States and triggers are matched by their strings, so a name here must equal the one that a
  // handler or timeline sets, such as "enough_point".
  mainGraph->AddTransition("lobby", "finished", "create_request");
  mainGraph->AddTransition("create_request", "finished", STATE_NAME_make_request);
  mainGraph->AddTransition(STATE_NAME_make_request, TRIGGER_wrong_food, "throw_away_food");
  mainGraph->AddTransition(STATE_NAME_make_request, TRIGGER_right_food, "eat_food");
  mainGraph->AddTransition("throw_away_food", "enough_angry", "lose");
  mainGraph->AddTransition("throw_away_food", "not_enough_angry", "create_request");
  mainGraph->AddTransition("eat_food", "enough_point", "win");
  mainGraph->AddTransition("eat_food", "not_enough_point", "create_request");
}

void RovatFeedingMode::Start() {
  mainGraph->StartGraph();
  for (const auto& row : RovatFoodTable::Rows()) {
    // A missing icon is only logged, and play goes on.
    if (!row->Icon()) Log::Error("Missing icon: {}", row->foodName);
  }
  PlayMusic();
}

void RovatFeedingMode::SetPoint(int point) {
  currentPoint = point;
  textPoint->SetText(fmt::format("{}/{}", point, requestPoint));
  pointPop->Restart();
}

void RovatFeedingMode::SetAngry(int angry) {
  currentAngry = angry;
  textAngry->SetText(fmt::format("{}/{}", angry, maxAngry));
  angryPop->Restart();
}

void RovatFeedingMode::TurnOffLightAll() {
  dark->SetActive(true);
  // Puts out a flashlight left on in an earlier request, since `TurnOnLightAll` does not touch the
  // mask.
  maskForFoods->SetActive(false);
}

void RovatFeedingMode::TurnOnLightForFoods() {
  dark->SetActive(true);
  maskForFoods->SetActive(true);
}

void RovatFeedingMode::TurnOnLightAll() { dark->SetActive(false); }

void RovatFeedingMode::Lobby_OnStateEnter() {
  BeginLevel();
  SetPoint(0);
  SetAngry(0);
  foodPicker->Object().SetActive(false);
  // Set within the enter handler, so the lobby passes on to the first request without waiting for
  // the player.
  mainGraph->SetTriggerFinished();
}

// Of the draws 0 to 99, the first 20 give `Normal`, the next 30 `LightOff`, the next 30
// `PackagedFood` and the last 20 `SpecialFood`; a draw of 50 is thus a packaged food.
MissionType RovatFeedingMode::RandomMissionType() {
  const int draw = Random::Range(0, 100);
  if (draw < 20) return MissionType::Normal;
  if (draw < 50) return MissionType::LightOff;
  return draw < 80 ? MissionType::PackagedFood : MissionType::SpecialFood;
}

std::string RovatFeedingMode::TutorialKey() const {
  return RovatFeedingTutorialDI::KeyOf(currentMissionType, rovatCharacter->CurrentFoodRequired());
}

void RovatFeedingMode::CreateRequest_OnStateEnter() {
  handTutorial->SetActive(false);
  // A blend keeps its ingredients, so they have to be cleared here or they would carry over into
  // the next request.
  foodBlender->ClearIngredient();
  currentMissionType = currentLevel >= kFirstMissionLevel ? RandomMissionType() : MissionType::Normal;
  Log::Info("Mission Type: {}", EnumName(currentMissionType));

  rovatCharacter->useMixFood = currentLevel >= kFirstMixLevel;
  // A copy, because a special mission overwrites the character's own request. The dishes are still
  // laid for this first draw.
  const std::string request = rovatCharacter->CreateFoodRequest();
  dishManager->SpawnAllFoodWithFoodRequired(request);
  SetUpMission(request);
  // The key and the spoken request below must follow `SetUpMission`, because a special mission
  // changes the food that both are made from.
  tutorialActive = !RovatFeedingTutorialDI::CheckTutorial(TutorialKey());

  rovatCharacter->SpeakRequest();
  if (tutorialActive) dishManager->CheckTutorial(currentMissionType, kTutorialDelaySeconds);
  mainGraph->SetTriggerFinished();
}

void RovatFeedingMode::SetUpMission(const std::string& request) {
  switch (currentMissionType) {
    case MissionType::Normal:
      break;
    case MissionType::LightOff:
      TurnOffLightAll();
      break;
    case MissionType::PackagedFood: {
      // One of the needed foods is packaged, picked at random: with three of them the index is 0
      // to 2. An empty list would make `at` throw.
      const FoodIds needed = RovatFoodTable::RequireRow(request).ListNeeded();
      dishManager->PackageRandomFood(needed.at(Random::Range(0, static_cast<int>(needed.size()))));
      break;
    }
    case MissionType::SpecialFood:
      rovatCharacter->ChangeRequestToSpecialFood();
      break;
  }
}

void RovatFeedingMode::MakeRequest_OnStateEnter() { foodPicker->Object().SetActive(true); }

void RovatFeedingMode::MakeRequest_OnStateExit() {
  // Runs on the way out to eating and to throwing away alike, so no food can be dragged while he
  // reacts, and the dark ends with the request.
  foodPicker->Object().SetActive(false);
  TurnOnLightAll();
  dishManager->StopTutorial();
}

Timeline RovatFeedingMode::EatTimeline() {
  dishManager->SetTutorial();
  // Set before the wait, so that `SettleEarnings` can pay for a meal that is still being eaten.
  isMealUnpaid = true;
  co_await rovatCharacter->EatFood(foodPicked);
  PayForMeal();
  // Read after the pay: with 5 points asked, the fifth right food makes 5 < 5 false and wins.
  mainGraph->SetTrigger(currentPoint < requestPoint ? "not_enough_point" : "enough_point");
}

void RovatFeedingMode::PayForMeal() {
  // Reads and clears the flag in one step, so a meal that was settled early is not paid again when
  // the eating ends.
  if (!std::exchange(isMealUnpaid, false)) return;
  SetPoint(currentPoint + 1);
  DataSystem::Money::MoneyDI::Coin().Plus(COIN_PER_RIGHT_FOOD);
  coinDisplayer->ShowPlusEffect(emissionCoinPoint, COIN_PER_RIGHT_FOOD);
}

void RovatFeedingMode::SettleEarnings() {
  // Paying comes first, as it can supply the last point: at 4 of 5 with a meal unpaid, the count
  // becomes 5 and the win is recorded.
  PayForMeal();
  if (currentPoint >= requestPoint) RecordWin();
}

Timeline RovatFeedingMode::ThrowAwayTimeline() {
  if (DataSystem::Setting::SettingDI::Haptic()) Vibration::Vibrate();
  co_await rovatCharacter->ThrowAwayFood(foodPicked);
  SetAngry(currentAngry + 1);
  // The anger already includes this refusal, so with a limit of 5 the fifth wrong food loses.
  mainGraph->SetTrigger(currentAngry < maxAngry ? "not_enough_angry" : "enough_angry");
}

void RovatFeedingMode::Win_OnStateEnter() {
  CloseShop();
  StartTimeline(WinTail(SayThanks()));
}

void RovatFeedingMode::Lose_OnStateEnter() {
  CloseShop();
  StartTimeline(LoseTail(LoseTemper()));
}

void RovatFeedingMode::CloseShop() {
  if (shop) shop->Window()->Close();
}

Timeline RovatFeedingMode::SayThanks() {
  Norvo::AudioSystem::AudioAssetExtension::PlayIfSet(winSfx);
  rovatCharacter->PopupSpeak()->Speak("谢谢，我饱了", kThanksTypingSeconds);
  // The wait starts together with the typing, so about one of its two seconds is left for reading
  // the whole line.
  co_await Seconds(kThanksSeconds);
}

Timeline RovatFeedingMode::LoseTemper() {
  // Takes away any line still on show before the scare begins.
  rovatCharacter->PopupSpeak()->Close();
  co_await ScareTimeline();
}

}  // namespace rq::RovatFeeding
