#pragma once

#include "engine/gui/selectable.h"

namespace rq {

class Image;

/// A number between `minValue` and `maxValue` (0 and 1), from left to right. With `interactable: false` it is a gauge.
///
///     Slider: {value: 0.5, fill: Fill, handle: Knob}
///
/// `fill` is an `Image` whose fill amount follows the value. `handle` is a rectangle that travels the width of its
/// parent. Either may be left out. There is no transition unless one is given.
class Slider final : public Selectable, public DragHandler {
 public:
  Slider() { transition = Transition::None; }
  void Describe(Fields& fields) override;

  float Value() const { return value; }
  /// Holds it within the range.
  void SetValue(float wanted);
  /// The value as a share of the range.
  float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }
  void SetNormalizedValue(float share) { SetValue(Lerp(minValue, maxValue, share)); }

  float MinValue() const { return minValue; }
  float MaxValue() const { return maxValue; }
  void SetMaxValue(float limit);

  void OnPointerDown(const PointerEvent& event) override;
  bool WaitsForDragThreshold() const override { return false; }
  void OnDrag(const PointerEvent& event) override;

  /// Raised by every change, from the pointer or from code.
  Event<float> onValueChanged;

 private:
  void OnEnable() override;
  void ShowValue() const;
  /// The rectangle whose width stands for the range.
  RectTransform& Track() const;

  float minValue = 0;
  float maxValue = 1;
  float value = 0;
  Ref<Image> fill;
  Ref<RectTransform> handle;

  float grabOffset = 0;  ///< From the pointer to the handle that it took hold of.
};

}  // namespace rq
