#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace rq::Norvo::UI::ProgressSystem {

class ProgressTarget;

/// How the animated value follows the value: at once, at a steady speed, or only as callers set it.
BOOST_DEFINE_ENUM_CLASS(AnimateValueMode, Instant, Smooth, Custom)

using ProgressorEngineEvent = Event<float>;

/// A value between a minimum and a maximum, an animated value that follows it, and the views that show them. Each
/// setter updates the views and raises the events; its `Silent` form only updates the views.
class Progressor final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Each is floored when `WholeNumbers` is set.
  float MinValue() const { return Read(minValue); }
  float MaxValue() const { return Read(maxValue); }
  float Value() const { return Read(value); }
  float AnimateValue() const { return Read(animateValueMode == AnimateValueMode::Instant ? value : animateValue); }

  /// The share of the range; 0 when the range is empty.
  float Progress() const { return ShareOf(Value()); }
  float AnimateProgress() const { return ShareOf(AnimateValue()); }
  float InverseProgress() const { return 1 - Progress(); }
  float InverseAnimateProgress() const { return 1 - AnimateProgress(); }

  bool IsProgressMax() const { return value == maxValue; }
  bool IsProgressMin() const { return value == minValue; }
  bool IsAnimateProgressMax() const { return animateValue == maxValue; }
  bool IsAnimateProgressMin() const { return animateValue == minValue; }

  /// Each is held within the range, and does nothing when that leaves the number as it is.
  void SetValue(float newValue) { SetValueInternal(newValue, Tell::Everyone); }
  void SetValueSilent(float newValue) { SetValueInternal(newValue, Tell::Targets); }
  void SetAnimateValue(float newValue) { SetAnimateValueInternal(newValue, Tell::Everyone); }
  void SetAnimateValueSilent(float newValue) { SetAnimateValueInternal(newValue, Tell::Targets); }
  void SetProgress(float share) { SetValue(ValueAt(share)); }
  void SetProgressSilent(float share) { SetValueSilent(ValueAt(share)); }
  void SetAnimateProgress(float share) { SetAnimateValue(ValueAt(share)); }
  void SetAnimateProgressSilent(float share) { SetAnimateValueSilent(ValueAt(share)); }
  void SetInverseProgress(float share) { SetProgress(1 - share); }
  void SetInverseAnimateProgress(float share) { SetAnimateProgress(1 - share); }

  /// Jumps there without animating.
  void SetValueAndAnimateValue(float newValue);
  void SetValueAndAnimateValueSilent(float newValue);

  /// For an inspector: the one number changes, and the other does not follow.
  void SetValue_Editor(float newValue);
  void SetAnimateValue_Editor(float newValue);

  /// A bound takes the value and the animated value along when it passes them.
  void SetMinValue(float bound) { ChangeMinimum(bound, Tell::Everyone); }
  void SetMinValueSilent(float bound) { ChangeMinimum(bound, Tell::Targets); }
  void SetMaxValue(float bound) { ChangeRange(minValue, bound, Tell::Everyone); }
  void SetMaxValueSilent(float bound) { ChangeRange(minValue, bound, Tell::Targets); }

  AnimateValueMode GetAnimateValueMode() const { return animateValueMode; }
  void SetAnimateValueMode(AnimateValueMode mode);
  bool WholeNumbers() const { return wholeNumbers; }
  void SetWholeNumbers(bool whole);

  /// Updates the target at once. False when it is there already.
  bool AddProgressTarget(Ref<ProgressTarget> target);
  /// False when it was not there.
  bool RemoveProgressTarget(Ref<ProgressTarget> target);
  int CountProgressTarget() const { return static_cast<int>(listProgressTarget.size()); }
  void ForeachListProgressTarget(const std::function<void(ProgressTarget&)>& action) const;

  float animateValueSpeed = 2;  ///< Value units per scaled second, in mode `Smooth`.
  ProgressorEngineEvent onValueChanged;
  ProgressorEngineEvent onProgressChanged;
  ProgressorEngineEvent onAnimateValueChanged;
  ProgressorEngineEvent onAnimateProgressChanged;

 private:
  enum class Tell { Nobody, Targets, Everyone };

  void OnEnable() override { StartFollowing(); }
  void Start() override { ShowAndNotifyAll(); }

  float Read(float number) const { return wholeNumbers ? std::floor(number) : number; }
  float Clamped(float number) const { return std::min(std::max(number, minValue), maxValue); }
  float ShareOf(float number) const;
  float ValueAt(float share) const { return share >= 1 ? maxValue : Lerp(minValue, maxValue, share); }

  void SetValueInternal(float newValue, Tell tell);
  void SetAnimateValueInternal(float newValue, Tell tell);
  void ChangeMinimum(float bound, Tell tell);
  void ChangeRange(float least, float most, Tell tell);
  void FollowIfSmooth();
  void StartFollowing();
  Timeline Follow();

  void UpdateTargets();
  void NotifyValue();
  void NotifyAnimateValue();
  void ShowAndNotifyAll();

  float minValue = 0;
  float maxValue = 1;
  float value = 0;
  AnimateValueMode animateValueMode = AnimateValueMode::Instant;
  float animateValue = 0;
  bool wholeNumbers = false;
  std::vector<Ref<ProgressTarget>> listProgressTarget;
  TimelineHandle crAnimateValueMachine;
};

}  // namespace rq::Norvo::UI::ProgressSystem
