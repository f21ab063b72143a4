/*
 * Keeps a value and an animated value within a range, and pushes changes to the target views and
 * then to the event listeners. `SetValueInternal` and `SetAnimateValueInternal` store the clamped
 * number, see to the following, update the views and raise the events last, so a listener finds
 * numbers and views up to date. In mode `Smooth` a timeline moves the animated value a step each
 * frame until it meets the value. `WholeNumbers` floors what is read and leaves the stored numbers
 * alone.
 */
#include "ui/progress/progressor.h"

#include <algorithm>

#include "base/log.h"
#include "ui/progress/progress_target.h"

namespace rq::Norvo::UI::ProgressSystem {

void Progressor::Describe(Fields& fields) {
  fields("minValue", minValue);
  fields("maxValue", maxValue);
  fields("value", value);
  fields("animateValueMode", animateValueMode);
  fields("animateValue", animateValue);
  fields("animateValueSpeed", animateValueSpeed);
  fields("wholeNumbers", wholeNumbers);
  fields("listProgressTarget", listProgressTarget);
  fields("onValueChanged", onValueChanged);
  fields("onProgressChanged", onProgressChanged);
  fields("onAnimateValueChanged", onAnimateValueChanged);
  fields("onAnimateProgressChanged", onAnimateProgressChanged);
  fields.Method<float>("SetValue", [this](float newValue) { SetValue(newValue); });
  fields.Method<float>("SetProgress", [this](float share) { SetProgress(share); });
}

void Progressor::SetValueAndAnimateValue(float newValue) {
  SetValueAndAnimateValueSilent(newValue);
  NotifyValue();
  NotifyAnimateValue();
}

void Progressor::SetValueAndAnimateValueSilent(float newValue) {
  // Both numbers are stored before the views update, so no view shows one without the other. In
  // mode `Smooth` the first call may start the timeline, but that waits a frame and then finds the
  // two equal.
  SetValueInternal(newValue, Tell::Nobody);
  SetAnimateValueInternal(newValue, Tell::Nobody);
  UpdateTargets();
}

void Progressor::SetValue_Editor(float newValue) {
  if (std::exchange(value, Clamped(newValue)) == Clamped(newValue)) return;
  UpdateTargets();
  NotifyValue();
}

void Progressor::SetAnimateValue_Editor(float newValue) {
  if (std::exchange(animateValue, Clamped(newValue)) == Clamped(newValue)) return;
  UpdateTargets();
  NotifyAnimateValue();
}

void Progressor::SetAnimateValueMode(AnimateValueMode mode) {
  if (mode == std::exchange(animateValueMode, mode)) return;
  if (mode == AnimateValueMode::Smooth) return StartFollowing();
  crAnimateValueMachine.Stop();
  if (mode != AnimateValueMode::Instant && mode != AnimateValueMode::Custom) {
    Log::Error("Not code for AnimateValueMode: {}", EnumName(mode));
  }
}

void Progressor::SetWholeNumbers(bool whole) {
  // The stored numbers keep their fractions: 2.7 reads as 2 while this is set, and as 2.7 again
  // afterwards.
  if (whole != std::exchange(wholeNumbers, whole)) ShowAndNotifyAll();
}

bool Progressor::AddProgressTarget(Ref<ProgressTarget> target) {
  if (std::ranges::count(listProgressTarget, target) > 0) return false;
  listProgressTarget.push_back(target);
  target->UpdateTarget(*this);
  return true;
}

bool Progressor::RemoveProgressTarget(Ref<ProgressTarget> target) { return std::erase(listProgressTarget, target) > 0; }

void Progressor::ForeachListProgressTarget(const std::function<void(ProgressTarget&)>& action) const {
  // By index, because the action may add or remove targets.
  for (size_t i = 0; i < listProgressTarget.size(); ++i) action(*listProgressTarget[i]);
}

float Progressor::ShareOf(float number) const {
  const float range = MaxValue() - MinValue();
  // Flooring can empty a range: with whole numbers, 0.2 to 0.9 reads as 0 to 0, which must not
  // become a divisor.
  return range == 0 ? 0 : (number - MinValue()) / range;
}

void Progressor::SetValueInternal(float newValue, Tell tell) {
  if (std::exchange(value, Clamped(newValue)) == Clamped(newValue)) return;
  const bool isInstant = animateValueMode == AnimateValueMode::Instant;
  if (isInstant) animateValue = value;
  FollowIfSmooth();
  if (tell != Tell::Nobody) UpdateTargets();
  if (tell != Tell::Everyone) return;
  NotifyValue();
  if (isInstant) NotifyAnimateValue();
}

void Progressor::SetAnimateValueInternal(float newValue, Tell tell) {
  if (std::exchange(animateValue, Clamped(newValue)) == Clamped(newValue)) return;
  FollowIfSmooth();
  if (tell != Tell::Nobody) UpdateTargets();
  if (tell == Tell::Everyone) NotifyAnimateValue();
}

void Progressor::ChangeMinimum(float bound, Tell tell) {
  if (bound != minValue) ChangeRange(bound, maxValue, tell);
}

void Progressor::ChangeRange(float least, float most, Tell tell) {
  minValue = least;
  maxValue = most;
  // Taken before the clamped numbers are stored, as later they would compare equal. With a value
  // of 8, an animated value of 3 and a maximum lowered from 10 to 5, only the value moves, to 5.
  const bool valueMoved = Clamped(value) != value;
  const bool animateValueMoved = Clamped(animateValue) != animateValue;
  value = Clamped(value);
  animateValue = Clamped(animateValue);
  UpdateTargets();
  if (tell != Tell::Everyone) return;
  if (valueMoved) onValueChanged.Invoke(Value());
  // The share depends on the bounds too, so it is told even when the value stayed.
  onProgressChanged.Invoke(Progress());
  if (animateValueMoved) onAnimateValueChanged.Invoke(AnimateValue());
  onAnimateProgressChanged.Invoke(AnimateProgress());
}

void Progressor::FollowIfSmooth() {
  if (animateValueMode == AnimateValueMode::Smooth) {
    StartFollowing();
  } else if (animateValueMode != AnimateValueMode::Instant && animateValueMode != AnimateValueMode::Custom) {
    Log::Error("Chưa code cho animate value này: {}", EnumName(animateValueMode));
  }
}

void Progressor::StartFollowing() {
  // One timeline is enough, as it reads `value` anew each frame; a second would double the speed.
  // An inactive object starts none, and `OnEnable` tries again.
  if (IsActiveAndEnabled() && !crAnimateValueMachine.IsRunning() && animateValue != value) {
    crAnimateValueMachine = StartTimeline(Follow());
  }
}

Timeline Progressor::Follow() {
  co_await NextFrame();
  while (animateValue != value) {
    // Lands exactly on `value`, which lets the loop end. At speed 2 and frames of 0.25 s it goes
    // from 0 to 1 in two steps of 0.5.
    animateValue = MoveTowards(animateValue, value, Time::Delta() * animateValueSpeed);
    UpdateTargets();
    NotifyAnimateValue();
    co_await NextFrame();
  }
}

void Progressor::UpdateTargets() {
  Log::Guard([this] { ForeachListProgressTarget([this](ProgressTarget& target) { target.UpdateTarget(*this); }); });
}

void Progressor::NotifyValue() {
  onValueChanged.Invoke(Value());
  onProgressChanged.Invoke(Progress());
}

void Progressor::NotifyAnimateValue() {
  onAnimateValueChanged.Invoke(AnimateValue());
  onAnimateProgressChanged.Invoke(AnimateProgress());
}

void Progressor::ShowAndNotifyAll() {
  UpdateTargets();
  NotifyValue();
  NotifyAnimateValue();
}

}  // namespace rq::Norvo::UI::ProgressSystem
