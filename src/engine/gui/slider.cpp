/*
 * Turns pointer positions into a number held within a range, and shows it through the fill and the
 * handle. Presses and drags become a share of the track and end in SetValue, which clamps, redraws
 * and then notifies. Enabling only redraws.
 */
#include "engine/gui/slider.h"

#include "engine/gui/image.h"

namespace rq {

void Slider::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields("minValue", minValue);
  fields("maxValue", maxValue);
  fields("value", value);
  fields("fill", fill);
  fields("handle", handle);
  fields("onValueChanged", onValueChanged);
}

void Slider::SetValue(float wanted) {
  const float previous = std::exchange(value, std::max(minValue, std::min(wanted, maxValue)));
  ShowValue();
  if (value != previous) onValueChanged.Invoke(value);
}

void Slider::SetMaxValue(float limit) {
  maxValue = limit;
  // Redraws even when the value stays: 5 of 10 becomes 5 of 20, so the share drops from 0.5 to
  // 0.25 without an event.
  SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  const bool onHandle = handle && handle->ContainsScreenPoint(event.position);
  // With the handle at 10 and the pointer at 14 the offset is -4, so a drag to 24 asks for 20 and
  // the handle does not jump.
  grabOffset = onHandle ? handle->GetTransform().LocalPosition().x - Track().ScreenToLocal(event.position).x : 0;
  if (!onHandle) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  const Rect track = Track().LocalRect();
  SetNormalizedValue(InverseLerp(track.min.x, track.max.x, Track().ScreenToLocal(event.position).x + grabOffset));
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  ShowValue();
}

void Slider::ShowValue() const {
  const float share = NormalizedValue();
  if (fill) fill->fillAmount = share;
  if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

RectTransform& Slider::Track() const {
  return handle ? *handle->Object().Parent()->GetComponentInParent<RectTransform>() : GetRectTransform();
}

}  // namespace rq
