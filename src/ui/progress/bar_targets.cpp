/*
 * Shows a share of progress on an image, a rectangle, an animator or a moving object. Each target
 * lists its fields in `Describe` after those of its base class, picks a default reference in
 * `Reset` and applies the share in `Show`.
 */
#include "ui/progress/bar_targets.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/gui/image.h"

namespace rq::Norvo::UI::ProgressSystem {

void ProgressTargetImage::Describe(Fields& fields) {
  ProgressTargetOfShare::Describe(fields);
  fields("image", image);
}

void ProgressTargetImage::Reset() { DefaultToOwn(image); }
// Keeps the fill between 0 and 1 even if the share overshoots.
void ProgressTargetImage::Show(float share) { image->fillAmount = Clamp01(share); }

void ProgressTargetChangeAnchor::Describe(Fields& fields) {
  ProgressTargetOfShare::Describe(fields);
  fields("direction", direction);
  fields("fillRectTransform", fillRectTransform);
}

void ProgressTargetChangeAnchor::Reset() {
  // A rectangle that is already assigned is kept.
  if (!fillRectTransform) fillRectTransform = RectTransform::Of(Object());
}

void ProgressTargetChangeAnchor::Show(float share) {
  const Rect anchors = AnchorsAt(share);
  fillRectTransform->SetAnchors(anchors.min, anchors.max);
  // With no extra size and no offset, the rectangle coincides with its anchors; leftovers of
  // either would make it miss the share.
  fillRectTransform->SetSizeDelta(Vec2(0));
  fillRectTransform->SetAnchoredPosition(Vec2(0));
}

// The share moves one edge and the opposite one stays put. At 0.25, `RightToLeft` spans x from
// 0.75 to 1, the right quarter of the parent, at full height.
Rect ProgressTargetChangeAnchor::AnchorsAt(float share) const {
  switch (direction) {
    case Direction::LeftToRight:
      return {{0, 0}, {share, 1}};
    case Direction::RightToLeft:
      return {{1 - share, 0}, {1, 1}};
    case Direction::BottomToTop:
      return {{0, 0}, {1, share}};
    case Direction::TopToBottom:
      return {{0, 1 - share}, {1, 1}};
  }
  // Reached when `direction` holds none of the listed values.
  Log::Error("Not code for direction: {}", EnumName(direction));
  return {};
}

void ProgressTargetAnimator::Describe(Fields& fields) {
  ProgressTargetOfShare::Describe(fields);
  fields("animator", animator);
  fields("parameterName", parameterName);
}

void ProgressTargetAnimator::Reset() { DefaultToOwn(animator); }
void ProgressTargetAnimator::Show(float share) { animator->SetFloat(parameterName, share); }

void ProgressTargetTwoAnchoredPosition::Describe(Fields& fields) {
  ProgressTargetOfShare::Describe(fields);
  fields("targetMove", targetMove);
  fields("anchoredPositionA", anchoredPositionA);
  fields("anchoredPositionB", anchoredPositionB);
}

void ProgressTargetTwoAnchoredPosition::Reset() { DefaultToOwn(targetMove); }

void ProgressTargetTwoAnchoredPosition::Show(float share) {
  targetMove->SetAnchoredPosition3D(Lerp(anchoredPositionA, anchoredPositionB, share));
}

void ProgressTargetTwoPoint::Describe(Fields& fields) {
  ProgressTargetOfShare::Describe(fields);
  fields("targetMove", targetMove);
  fields("pointA", pointA);
  fields("pointB", pointB);
}

void ProgressTargetTwoPoint::Reset() {
  if (!targetMove) targetMove = Object();
}

void ProgressTargetTwoPoint::Show(float share) {
  // Both positions are read on each call, so a point that moves has no effect until the next
  // `Show`.
  targetMove->transform.SetPosition(Lerp(pointA->transform.Position(), pointB->transform.Position(), share));
}

}  // namespace rq::Norvo::UI::ProgressSystem
