#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace rq {
class Button;
class Image;
}  // namespace rq

namespace rq::UI {

/// An on/off switch whose handle slides across while its two looks fade into each other.
class ToggleBeautiful final : public Component {
 public:
  void Describe(Fields& fields) override;

  bool IsOn() const { return isOn; }
  /// Slides there, on scaled time.
  void SetStatus(bool on);
  void SetStatusImmediate(bool on);

  /// Raised by every click and every call of the two setters, also when nothing changes.
  Event<bool> onValueChanged;

 private:
  void Awake() override;
  void OnEnable() override { Jump(); }

  void Jump();
  void Show(float progress);

  Ref<Button> button;
  bool isOn = false;
  float transitionDuration = 0.25F;  ///< For the whole way.
  Ref<Image> imageOffBg;
  Ref<Image> imageOffHandle;
  Ref<Image> imageOnBg;
  Ref<Image> imageOnHandle;
  Ref<GameObject> handleStartPoint;
  Ref<GameObject> handleEndPoint;
  Ref<GameObject> handle;

  float isOnVisualProgress = 0;
  Tween currentTween;
};

}  // namespace rq::UI
