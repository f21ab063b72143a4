/*
 * Turns the pointer's state in each frame into the down, stay and up calls of a subclass, and maps
 * pixels onto the plane z = 0.
 */
#include "games/rovat/common/touch_reader.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "ui/extensions/pointer_over_ui_checker.h"

namespace rq::Rovat {

Ref<Camera> TouchReader::CurrentCamera() { return Camera::Main(); }

Vec3 TouchReader::ScreenPointToWorldPoint(Vec2 screenPoint) { return {CurrentCamera()->ScreenToWorld(screenPoint), 0}; }

Vec3 TouchReader::GetCurrentWorldPosition() { return ScreenPointToWorldPoint(Input::PointerPosition()); }

bool TouchReader::IsPointerOverUI() const { return PointerOverUIChecker::IsOverUI(); }

void TouchReader::Update() {
  // The UI is tested only at the press, so a touch begun in the world goes on when it slides over
  // a button.
  if (Input::PointerDown() && !IsPointerOverUI()) {
    isTouchDownValid = true;
    OnTouchDown();
  }
  if (!isTouchDownValid) return;
  if (Input::PointerHeld()) {
    OnTouchStay();
  } else {
    isTouchDownValid = false;
    OnTouchUp();
  }
}

}  // namespace rq::Rovat
