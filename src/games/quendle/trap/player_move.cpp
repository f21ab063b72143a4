/*
 * Turns pointer input into movement of the body within the play area. Update starts, continues or
 * ends a drag, while a timeline begun in OnEnable keeps the area in step with the screen size.
 * Both share `range`, which bounds the body and its target.
 */
#include "games/quendle/trap/player_move.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "games/quendle/common/quendle_manager.h"
#include "games/quendle/common/quendle_utility.h"
#include "ui/extensions/pointer_over_ui_checker.h"

namespace rq::QuendleTrap {
namespace {

using Quendle::QuendleManager;

constexpr float kSettleSeconds = 0.5F;
/// From the play area to the sides of the screen, and to its top and bottom.
constexpr Vec2 kMargin{0.5F, 3.5F};
constexpr float kTopSpeed = 100;

Vec2 PointerInWorld() { return Camera::Main()->ScreenToWorld(Input::PointerPosition()); }

}  // namespace

void PlayerMove::Describe(Fields& fields) {
  fields("moveSpeedMax", moveSpeedMax);
  fields("moveType", moveType);
  fields("followTutorial", followTutorial);
}

// Only the press is checked against the UI, so a drag begun outside it goes on when the finger
// passes over a button.
void PlayerMove::Update() {
  if (Input::PointerDown() && !PointerOverUIChecker::IsOverUI()) {
    BeginDrag();
  } else if (!Input::PointerHeld()) {
    isTouching = false;
  }
  if (isTouching) Drag();
}

Timeline PlayerMove::MeasureTimeline() {
  MeasurePlayArea();  // A quick touch brings the first trap before the screen has settled.
  co_await Seconds(kSettleSeconds);
  while (true) {
    MeasurePlayArea();
    co_await QuendleUtility::UntilResized();
  }
}

// Clamps the body as well, since a smaller area could leave it outside.
void PlayerMove::MeasurePlayArea() {
  range = QuendleManager::instance->MeasurePlayArea(kMargin);
  GetTransform().SetPosition(glm::clamp(Vec2(GetTransform().Position()), -range, range));
}

// A press before the round has started does drag, but leaves the tutorial up. Starting the target
// at the body drops what was left of the former drag.
void PlayerMove::BeginDrag() {
  if (!checkStartGame && QuendleManager::instance->quendleState == Quendle::QuendleState::Started) {
    checkStartGame = true;
    followTutorial->SetActive(false);
  }
  oldPointerPosition = PointerInWorld();
  isTouching = true;
  targetPosition = GetTransform().Position();
}

// With moveType 0 and moveSpeedMax 2, a finger move of 0.5 shifts the target by 1. Clamping the
// target discards movement past the edge, so turning back takes effect at once.
void PlayerMove::Drag() {
  const Vec2 pointer = PointerInWorld();
  const Vec2 wanted = moveType == 0 ? targetPosition + (pointer - oldPointerPosition) * moveSpeedMax : pointer;
  targetPosition = glm::clamp(wanted, -range, range);
  oldPointerPosition = pointer;

  const Vec2 position = GetTransform().Position();
  GetTransform().SetPosition(Vec3(MoveTowards(position, targetPosition, kTopSpeed * Time::Delta()), 0));
}

}  // namespace rq::QuendleTrap
