/*
 * Turns anchors, pivot, position and size into a rectangle and a transform position, and keeps
 * both in step with the rectangle above. Setters first adopt any move made directly on the
 * transform, then change fields, then call `Apply`, which moves the transform and hands a changed
 * rectangle down to the descendants. Public getters flush the layout before they read, while the
 * private `Current...` methods do not, so `Apply` and its helpers use those. `frame` caches the
 * rectangle above and has to be renewed whenever that one or the parent changes.
 */
#include "engine/gui/rect_transform.h"

#include <limits>
#include <memory>

#include "engine/gui/anchor.h"
#include "engine/gui/canvas.h"
#include "engine/gui/layout.h"
#include "engine/render/camera.h"

namespace rq {

RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* own = object.TryComponent<RectTransform>()) return *own;
  auto added = std::make_unique<RectTransform>();
  added->anchorMin = Vec2(0);
  added->anchorMax = Vec2(1);
  return static_cast<RectTransform&>(object.AddComponent(std::move(added)));
}

void RectTransform::Describe(Fields& fields) {
  // Read before the single fields, so that `anchorMin`, `anchorMax` or `pivot` given beside
  // `anchor` replaces its part.
  if (fields.IsGiven("anchor")) {
    Anchor anchor;
    fields("anchor", anchor);
    anchorMin = anchor.min;
    anchorMax = anchor.max;
    pivot = anchor.Middle();
  }
  fields("anchorMin", anchorMin);
  fields("anchorMax", anchorMax);
  fields("pivot", pivot);
  fields("position", position);
  // Comes after the anchors and the pivot, which a margin depends on, and before `width` and
  // `height`, which override `size`.
  ReadShorthands(fields);
  fields("width", width.given);
  fields("height", height.given);
}

void RectTransform::ReadShorthands(Fields& fields) {
  if (fields.IsGiven("size")) {
    Vec2 size(0);
    fields("size", size);
    width.given = size.x;
    height.given = size.y;
  }
  if (fields.IsGiven("margin")) {
    Insets margin;
    fields("margin", margin);
    for (const Axis axis : kAxes) {
      if (!IsStretched(axis)) continue;
      // With margins of 20 and 40 and a pivot of 0.5, the size delta is -60 and the position is
      // -10. In a parent from 0 to 300 that gives a width of 240 around 140, which is 20 to 260.
      ExtentOn(axis).given = -Along(margin.low + margin.high, axis);
      Along(position, axis) = Along(glm::mix(margin.low, -margin.high, pivot), axis);
    }
  }
}

Rect RectTransform::LocalRect() const {
  Layout::Flush();
  return CurrentRect();
}

void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }

void RectTransform::SetSize(Axis axis, float size) {
  const float delta = size - Along(AnchorSpan(), axis);
  if (Given(axis) == delta) return;
  AdoptTransform();
  // This also drops the driven size, which would otherwise hide the new one.
  ExtentOn(axis) = {.given = delta};
  Apply();
  Layout::MarkDirty(*this);
}

void RectTransform::SetSizeDelta(Vec2 delta) {
  if (width.given == delta.x && height.given == delta.y) return;
  AdoptTransform();
  width = {.given = delta.x};
  height = {.given = delta.y};
  Apply();
  Layout::MarkDirty(*this);
}

Vec2 RectTransform::AnchoredPosition() const {
  Layout::Flush();
  return CurrentPosition();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
  position = value;
  Apply();
}

void RectTransform::SetAnchoredPosition3D(Vec3 value) {
  // This is for the z; `Apply` then replaces x and y, counting them from the anchor.
  GetTransform().SetLocalPosition(value);
  SetAnchoredPosition(Vec2(value));
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  AdoptTransform();
  // Has to look at the old anchors, so it runs before they are replaced.
  for (const Axis axis : kAxes) {
    // A bar whose anchors meet is empty; it does not start to fit its sprite.
    if (IsStretched(axis) && !Given(axis)) ExtentOn(axis).given = 0;
  }
  anchorMin = min;
  anchorMax = max;
  Apply();
}

void RectTransform::SetPivot(Vec2 value) {
  AdoptTransform();
  pivot = value;
  Apply();
}

Vec2 RectTransform::ScreenToLocal(Vec2 pixel) const {
  const Ref<Canvas> canvas = Canvas::Of(Object());
  return ScreenToLocal(pixel, canvas ? canvas->RenderCamera() : Camera::Main());
}

Vec2 RectTransform::ScreenToLocal(Vec2 pixel, Ref<Camera> camera) const {
  Layout::Flush();
  const Vec2 world = camera ? camera->ScreenToWorld(pixel) : pixel;
  return GetTransform().ToLocal(Vec3(world, GetTransform().Position().z));
}

Rect RectTransform::ScreenRect() const {
  const Rect local = LocalRect();
  const Ref<Canvas> canvas = Canvas::Of(Object());
  const Ref<Camera> camera = canvas ? canvas->RenderCamera() : Camera::Main();
  constexpr float kFar = std::numeric_limits<float>::max();
  // Starts inside out, so that the first corner sets both ends. All four corners are needed
  // because a rotated rectangle may have its extremes at any of them.
  Rect box{Vec2(kFar), Vec2(-kFar)};
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const Vec3 world = GetTransform().ToWorld(Vec3(local.At(corner), 0));
    const Vec2 pixel = camera ? Vec2(camera->WorldToScreenPoint(world)) : Vec2(world);
    box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
  }
  return box;
}

void RectTransform::OnLoaded() {
  AdoptTransform();
  frame = FrameAbove();
  Apply();
}

void RectTransform::Awake() { Layout::Flush(); }

void RectTransform::OnParentChanged(bool stayedInWorld) {
  // The old frame is still in place here, so the anchored position is carried over to the new
  // parent. When the object stayed in the world, the position is worked out from the transform in
  // the new frame instead.
  if (!stayedInWorld) AdoptTransform();
  frame = FrameAbove();
  if (stayedInWorld) position = Vec2(GetTransform().LocalPosition()) - Origin();
  Apply();
  Layout::MarkDirty(*this);
}

// In a parent 300 wide, anchors at 0 and 1 with a size delta of -40 give 260. Where the anchors
// meet, the span is 0 and the delta is the whole size.
float RectTransform::AnchoredSize(Axis axis) const {
  return FitsContent(axis) ? Layout::kEmptySize : Along(AnchorSpan(), axis) + Given(axis).value_or(0);
}

Rect RectTransform::CurrentRect() const {
  const Vec2 size(width.driven.value_or(AnchoredSize(Axis::Horizontal)),
                  height.driven.value_or(AnchoredSize(Axis::Vertical)));
  return {-pivot * size, (1.0F - pivot) * size};
}

Rect RectTransform::FrameAbove() const {
  const Ref<GameObject> parent = Object().Parent();
  const Ref<RectTransform> above = parent ? parent->GetComponentInParent<RectTransform>() : nullptr;
  return above ? above->CurrentRect() : Rect();
}

Vec2 RectTransform::CurrentPosition() const {
  const Vec2 local = GetTransform().LocalPosition();
  // Answers the stored value while the transform is untouched, which avoids rounding from adding
  // and subtracting the origin. With an origin of 100 and a position of 20, a transform moved from
  // 120 to 150 answers 50.
  return !appliedPosition || local == *appliedPosition ? position : local - Origin();
}

void RectTransform::Apply() {
  appliedPosition = Origin() + position;
  if (Vec2(GetTransform().LocalPosition()) != *appliedPosition) GetTransform().SetLocalPosition(*appliedPosition);
  // Ends the walk down when nothing changed for those below. A new pivot alone does change the
  // rectangle, as it is measured from the pivot.
  if (appliedRect == CurrentRect()) return;
  appliedRect = CurrentRect();
  Layout::MarkDirty(*this);
  PassDown(Object());
}

void RectTransform::PassDown(const GameObject& object) const {
  for (const auto& child : object.Children()) {
    auto* below = child->TryComponent<RectTransform>();
    if (!below) {
      // An object without a rectangle is looked through, so its children take their frame from
      // this one.
      PassDown(*child);
      continue;
    }
    // Has to precede the new frame, because a moved transform is converted with the origin that
    // the old frame gives.
    below->AdoptTransform();
    below->frame = *appliedRect;
    below->Apply();
    // A driven size hides the change of frame from `Apply`, so the layout has to be asked again.
    if (below->width.driven || below->height.driven) Layout::MarkDirty(*below);
  }
}

}  // namespace rq
