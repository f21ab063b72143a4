#pragma once

#include "engine/scene/component.h"

namespace rq {
class Camera;
}

namespace rq::Rovat {

/// Base of what the player handles in the world: it follows each touch that begins off the UI, up to its release. A
/// subclass that overrides `Update` calls this class's.
class TouchReader : public Component {
 public:
  static Ref<Camera> CurrentCamera();
  /// The point of the world plane under a pixel, and the one under the pointer.
  static Vec3 ScreenPointToWorldPoint(Vec2 screenPoint);
  static Vec3 GetCurrentWorldPosition();

  virtual void OnTouchDown() = 0;
  /// Runs in each frame in which the touch is held, its first included.
  virtual void OnTouchStay() {}
  virtual void OnTouchUp() = 0;

 protected:
  void Update() override;

  /// Whether a touch that began now would be the UI's.
  virtual bool IsPointerOverUI() const;

 private:
  bool isTouchDownValid = false;
};

}  // namespace rq::Rovat
