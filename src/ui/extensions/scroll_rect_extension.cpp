/*
 * Works out where a scroll view must stand to show a given place, then jumps or tweens there. A
 * target object is first brought into the content's space by climbing its parents; the place, the
 * viewport length and the anchor then give a normalised position. Horizontal and vertical calls
 * share this path and differ only in the axis.
 */
#include "ui/extensions/scroll_rect_extension.h"

#include "base/errors.h"
#include "engine/animation/tweens.h"

namespace rq::ScrollRectExtension {
namespace {

Vec3 ToContentSpace(const RectTransform& content, Ref<GameObject> space, Vec3 point, const char* problem) {
  // Each pass lifts the point from one object's space into its parent's. If `space` is the content
  // already, the point comes back unchanged.
  for (; space.Get() != &content.Object(); space = space->Parent()) {
    // An empty parent means the climb passed the root without meeting the content; this must be
    // tested before `space` is dereferenced below.
    if (!space) throw ArgumentError(problem);
    const Transform& level = space->transform;
    // Scale, then rotation, then offset: another order would misplace points under scaled or
    // turned parents.
    point = level.LocalRotation() * (point * level.LocalScale()) + level.LocalPosition();
  }
  return point;
}

float NormalizedPos(const ScrollView& view, Axis axis, Place place, float anchor) {
  const RectTransform& content = view.Content();
  const float scale = Along(Vec2(content.GetTransform().LocalScale()), axis);
  const float viewLength = Along(view.Viewport().Size(), axis);
  // The content's own scale counts, since the viewport is measured outside it: 500 units at scale
  // 2 fill 1000.
  const float excess = Along(content.Size(), axis) * scale - viewLength;
  // Also keeps the division below from meeting zero.
  if (excess <= 0) return 0;

  if (const auto* target = std::get_if<Ref<GameObject>>(&place)) {
    // The new point is fully computed before the assignment replaces the object that `target`
    // points to.
    place = Vec2(Transform_TargetInAnySpaceInsideContent_To_LocalPointInContentSpace(content, **target));
  }
  // Measured from the rectangle's lower edge, so the content's pivot has no effect.
  const float fromStart = Along(std::get<Vec2>(place) - content.LocalRect().min, axis) * scale;
  // With content 1000, viewport 400 and anchor 0.5, a place at 500 gives (500 - 200) / 600 = 0.5,
  // and one at 100 gives about -0.17.
  return (fromStart - viewLength * anchor) / excess;
}

Tween DoScroll(ScrollView& view, Axis axis, float to, float duration, bool scrollOutRange) {
  // Only the destination is clamped; the tween starts from the current position, even if that is
  // out of range.
  return Tweens::Value(view, view.NormalizedPosition(axis), scrollOutRange ? to : Clamp01(to), duration,
                       std::bind_front(&ScrollView::SetNormalizedPosition, &view, axis));
}

}  // namespace

Vec3 Transform_LocalPointInAnySpaceInsideContent_To_LocalPointInContentSpace(const RectTransform& content,
                                                                             Ref<GameObject> space, Vec3 localPoint) {
  return ToContentSpace(content, space, localPoint, "ParentOfLocalPos is not inside content");
}

Vec3 Transform_TargetInAnySpaceInsideContent_To_LocalPointInContentSpace(const RectTransform& content,
                                                                         const GameObject& target) {
  // A local position is expressed in the parent's space, so the climb starts there. The content
  // itself is therefore refused as a target.
  return ToContentSpace(content, target.Parent(), target.transform.LocalPosition(), "Target is not inside content");
}

float CalculateHorizontalNormalizedPos(const ScrollView& view, Place place, float anchor) {
  return NormalizedPos(view, Axis::Horizontal, place, anchor);
}

float CalculateVerticalNormalizedPos(const ScrollView& view, Place place, float anchor) {
  return NormalizedPos(view, Axis::Vertical, place, anchor);
}

void ScrollHorizontalTo(ScrollView& view, Place place, float anchor) {
  view.SetNormalizedPosition(Axis::Horizontal, CalculateHorizontalNormalizedPos(view, place, anchor));
}

void ScrollVerticalTo(ScrollView& view, Place place, float anchor) {
  view.SetNormalizedPosition(Axis::Vertical, CalculateVerticalNormalizedPos(view, place, anchor));
}

Tween DoScrollHorizontalTo(ScrollView& view, Place place, float duration, bool scrollOutRange, float anchor) {
  // Computed once, at the call; a place that moves during the tween is not followed.
  const float to = CalculateHorizontalNormalizedPos(view, place, anchor);
  return DoScroll(view, Axis::Horizontal, to, duration, scrollOutRange);
}

Tween DoScrollVerticalTo(ScrollView& view, Place place, float duration, bool scrollOutRange, float anchor) {
  return DoScroll(view, Axis::Vertical, CalculateVerticalNormalizedPos(view, place, anchor), duration, scrollOutRange);
}

}  // namespace rq::ScrollRectExtension
