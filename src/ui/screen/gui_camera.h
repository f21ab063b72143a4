#pragma once

#include "engine/scene/component.h"

namespace rq {
class Camera;
}

namespace rq::Norvo::UI {

/// Holds the camera of the camera-space canvases for the whole run. Later ones destroy their objects.
class GUICamera final : public Component {
 public:
  static Ref<GUICamera> Instance() { return instance; }

  /// The one on its own object.
  Ref<Camera> GetCamera() const { return camera; }

 private:
  void Awake() override;

  static inline Ref<GUICamera> instance;

  Ref<Camera> camera;
};

/// Gives the canvas on its object the `GUICamera`'s camera, waiting up to two frame ends for there to be one.
class SetGUICameraForCanvas final : public Component {
 private:
  void Awake() override;

  bool TrySet() const;
  Timeline Retry() const;
};

}  // namespace rq::Norvo::UI
