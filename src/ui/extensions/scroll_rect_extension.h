#pragma once

#include <variant>

#include "engine/animation/tween.h"
#include "engine/gui/scroll_view.h"

namespace rq::ScrollRectExtension {

/// A point in the content's own space, or an object anywhere below the content.
using Place = std::variant<Vec2, Ref<GameObject>>;

/// Each throws `ArgumentError` when the space or the target is not inside the content.
Vec3 Transform_LocalPointInAnySpaceInsideContent_To_LocalPointInContentSpace(const RectTransform& content,
                                                                             Ref<GameObject> space, Vec3 localPoint);
Vec3 Transform_TargetInAnySpaceInsideContent_To_LocalPointInContentSpace(const RectTransform& content,
                                                                         const GameObject& target);

/// The normalised position that shows the place at the share `anchor` of the viewport, from its left or bottom. It may
/// lie outside 0 to 1, and is 0 when the content fits the viewport.
float CalculateHorizontalNormalizedPos(const ScrollView& view, Place place, float anchor = 0.5F);
float CalculateVerticalNormalizedPos(const ScrollView& view, Place place, float anchor = 0.5F);

/// Jumps to that position, even past the ends.
void ScrollHorizontalTo(ScrollView& view, Place place, float anchor = 0.5F);
void ScrollVerticalTo(ScrollView& view, Place place, float anchor = 0.5F);

/// Tweens there, past the ends only with `scrollOutRange`.
Tween DoScrollHorizontalTo(ScrollView& view, Place place, float duration, bool scrollOutRange, float anchor = 0.5F);
Tween DoScrollVerticalTo(ScrollView& view, Place place, float duration, bool scrollOutRange, float anchor = 0.5F);

}  // namespace rq::ScrollRectExtension
