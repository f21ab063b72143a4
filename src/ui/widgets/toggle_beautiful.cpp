/*
 * Clicks and setter calls end in one progress value, 0 for off and 1 for on, which Show turns into
 * opacities and a handle position. SetStatus tweens it from wherever it stands. SetStatusImmediate
 * and enabling go through Jump, which kills the tween first so that it can't overwrite the result.
 */
#include "ui/widgets/toggle_beautiful.h"

#include "engine/animation/tweens.h"
#include "engine/gui/button.h"
#include "engine/gui/image.h"

namespace rq::UI {

void ToggleBeautiful::Describe(Fields& fields) {
  fields("button", button);
  fields("isOn", isOn);
  fields("transitionDuration", transitionDuration);
  fields("imageOffBg", imageOffBg);
  fields("imageOffHandle", imageOffHandle);
  fields("imageOnBg", imageOnBg);
  fields("imageOnHandle", imageOnHandle);
  fields("handleStartPoint", handleStartPoint);
  fields("handleEndPoint", handleEndPoint);
  fields("handle", handle);
  fields("onValueChanged", onValueChanged);
}

void ToggleBeautiful::SetStatus(bool on) {
  currentTween.Kill();
  isOn = on;
  const float goal = on ? 1 : 0;
  // The time shrinks with the way left: turned back at progress 0.4, a 0.25 s transition takes 0.4
  // * 0.25 = 0.1 s.
  const float seconds = transitionDuration * std::abs(goal - isOnVisualProgress);
  currentTween = Tweens::Value(this, isOnVisualProgress, goal, seconds, [this](float progress) { Show(progress); });
  onValueChanged.Invoke(on);
}

void ToggleBeautiful::SetStatusImmediate(bool on) {
  isOn = on;
  Jump();
  onValueChanged.Invoke(on);
}

void ToggleBeautiful::Awake() {
  button->onClick.Add(this, [this] { SetStatus(!isOn); });
}

void ToggleBeautiful::Jump() {
  currentTween.Kill();
  Show(isOn ? 1 : 0);
}

void ToggleBeautiful::Show(float progress) {
  // Remembered so that the next SetStatus starts here.
  isOnVisualProgress = progress;
  imageOffBg->color = imageOffHandle->color = Color::White().WithAlpha(1 - progress);
  imageOnBg->color = imageOnHandle->color = Color::White().WithAlpha(progress);
  handle->transform.SetLocalPosition(
      Lerp(handleStartPoint->transform.LocalPosition(), handleEndPoint->transform.LocalPosition(), progress));
}

}  // namespace rq::UI
