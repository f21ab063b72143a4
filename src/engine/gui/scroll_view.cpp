/*
 * Moves the content by drag, fling and spring, through its anchored position. A drag sets the
 * position straight from the pointer, while `LateUpdate` tracks the velocity that this makes. Once
 * `dragging` ends, `LateUpdate` hands that velocity to `Coast`, which slows it down or pulls the
 * content back from past an end. `ContentBounds` and `Overshoot` supply the geometry for both, in
 * the viewport's space.
 */
#include "engine/gui/scroll_view.h"

#include "engine/gui/rect_clip.h"

namespace rq {
namespace {

constexpr float kSpringRate = 18;     // Per second; the spring is critically damped.
constexpr float kVelocityRate = 20;   // Per second; how quickly the velocity follows the pointer's.
constexpr float kRubberGive = 0.55F;  // How much of a pull past an end the content follows at first.
constexpr float kSpeedKept = 0.135F;  // The share of its speed that a fling has left after a second.
// These are shares of the viewport's size, since its units may be design pixels or world units.
constexpr float kRestDistance = 2e-5F;
constexpr float kRestSpeed = 2e-3F;

/// How far the content follows a pull past an end: ever less, and never the whole viewport.
float Rubber(float pull, float viewSize) {
  // In a viewport of 100, a pull of 50 gives 27.5 and moves the content 100 * 27.5 / 127.5, or
  // about 21.6.
  const float give = std::abs(pull) * kRubberGive;
  return give == 0 ? 0 : std::copysign(viewSize * give / (viewSize + give), pull);
}

/// The pull that `Rubber` turns into that overshoot.
float PullFor(float overshoot, float viewSize) {
  const float slack = viewSize - std::abs(overshoot);
  // No finite pull leads to an overshoot of the whole viewport or more, so that one is returned as
  // it is.
  return slack > 0 ? overshoot * viewSize / (slack * kRubberGive) : overshoot;
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
  fields("content", content);
  fields("horizontal", horizontal);
  fields("vertical", vertical);
  fields("onValueChanged", onValueChanged);
}

void ScrollView::Affect(CanvasState& state) const {
  // Before the content is known it clips to its own rectangle, since `Viewport` would reach for a
  // first child that may not exist.
  RectClip::Narrow(state, content ? Viewport() : GetRectTransform());
}

// Needs a child when no content is given. The choice is kept, and a child without a rectangle gets
// one that stretches.
RectTransform& ScrollView::Content() const {
  if (!content) content = RectTransform::Of(*Object().Child(0));
  return *content;
}

RectTransform& ScrollView::Viewport() const {
  return *Content().Object().Parent()->GetComponentInParent<RectTransform>();
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect view = Viewport().LocalRect();
  const Rect bounds = ContentBounds();
  Vec2 position(0);
  for (const Axis axis : kAxes) {
    const float hidden = Along(bounds.Size() - view.Size(), axis);
    // Guards the division when nothing is hidden. With a view from 0 to 100 and content from -50
    // to 250, 200 are hidden and the position is 50 / 200 = 0.25.
    if (hidden > kRestDistance * Along(view.Size(), axis)) {
      Along(position, axis) = Along(view.min - bounds.min, axis) / hidden;
    }
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Axis axis, float value) {
  const Rect view = Viewport().LocalRect();
  const Rect bounds = ContentBounds();
  Vec2 move(0);
  Along(move, axis) = Along(view.min - value * (bounds.Size() - view.Size()) - bounds.min, axis);
  // Setting the position it already has leaves a fling running.
  if (std::abs(Along(move, axis)) <= kRestDistance * Along(view.Size(), axis)) return;
  MoveContent(move);
  Along(velocity, axis) = 0;
}

void ScrollView::OnDragPress(const PointerEvent&) { StopMovement(); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging = true;
  lastPosition = Content().AnchoredPosition();
  // Counts from where the press began, so the content catches up with the distance moved before
  // the drag was recognised.
  grabOffset = lastPosition - Viewport().ScreenToLocal(event.pressPosition);
  // Content that is caught while it springs back stays where it is.
  const Vec2 overshoot = Overshoot();
  for (const Axis axis : kAxes) {
    // `OnDrag` will pass the pull through `Rubber`, so the offset has to hold the full pull. In a
    // viewport of 100, an overshoot of 20 needs a pull of about 45.5, which adds 25.5 here.
    Along(grabOffset, axis) += PullFor(Along(overshoot, axis), Along(Viewport().Size(), axis)) - Along(overshoot, axis);
  }
}

void ScrollView::OnDrag(const PointerEvent& event) {
  // `OnDisable` ends the drag, and later moves of the same press are then ignored.
  if (!dragging) return;
  Vec2 move = Viewport().ScreenToLocal(event.position) + grabOffset - Content().AnchoredPosition();
  const Vec2 overshoot = Overshoot(move);
  for (const Axis axis : kAxes) {
    const float pull = Along(overshoot, axis);
    const float allowed = Rubber(pull, Along(Viewport().Size(), axis));
    // Takes the part past the end out of the move and puts back the smaller, rubbery one.
    Along(move, axis) = Scrolls(axis) ? Along(move, axis) - pull + allowed : 0;
  }
  MoveContent(move);
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging = false; }

void ScrollView::OnDisable() {
  CanvasElement::OnDisable();
  dragging = false;
  StopMovement();
}

void ScrollView::LateUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (seconds > 0 && !dragging) {
    MoveContent({Coast(Axis::Horizontal, seconds), Coast(Axis::Vertical, seconds)});
  } else if (seconds > 0) {
    const Vec2 position = Content().AnchoredPosition();
    // The exponential makes the smoothing independent of the frame rate: 0.05 seconds close 63% of
    // the gap. A pointer that rests before its release lets the velocity fade, so no fling
    // follows.
    velocity = Lerp(velocity, (position - lastPosition) / seconds, 1 - std::exp(-kVelocityRate * seconds));
    lastPosition = position;
  }

  const Rect bounds = ContentBounds();
  const Rect view = Viewport().LocalRect();
  if (bounds == lastContent && view == lastView) return;
  // Stored before the event, so that a listener that moves the content is noticed in the next
  // frame.
  lastContent = bounds;
  lastView = view;
  onValueChanged.Invoke(NormalizedPosition());
}

Rect ScrollView::ContentBounds() const {
  const RectTransform& rect = Content();
  const Vec2 own = rect.Size() * glm::abs(Vec2(rect.GetTransform().LocalScale()));
  // Smaller content counts as filling the viewport, so it cannot scroll. Growing around the pivot
  // keeps it against its top when the pivot is there.
  const Vec2 size = glm::max(own, Viewport().Size());
  const Vec2 low = Vec2(rect.GetTransform().LocalPosition()) - rect.Pivot() * size;
  return {low, low + size};
}

Vec2 ScrollView::Overshoot(Vec2 move) const {
  const Rect view = Viewport().LocalRect();
  const Rect bounds = ContentBounds();
  // Positive for a gap at the low end, negative at the high end. Content is at least as large as
  // the view, so at most one term differs from zero.
  return glm::max(bounds.min + move - view.min, 0.0F) + glm::min(bounds.max + move - view.max, 0.0F);
}

void ScrollView::MoveContent(Vec2 move) const {
  if (move != Vec2(0)) Content().SetAnchoredPosition(Content().AnchoredPosition() + move);
}

float ScrollView::Coast(Axis axis, float seconds) {
  if (!Scrolls(axis)) return 0;
  const float viewSize = Along(Viewport().Size(), axis);
  const float overshoot = Along(Overshoot(), axis);
  float& speed = Along(velocity, axis);

  if (std::abs(overshoot) > kRestDistance * viewSize) {
    // The exact solution of a critically damped spring, so long frames stay stable. From rest at
    // an overshoot of 10, 1/18 of a second leaves 20 * 0.368 = 7.4.
    const float decay = std::exp(-kSpringRate * seconds);
    const float push = speed + kSpringRate * overshoot;
    float left = (overshoot + push * seconds) * decay;
    speed = (speed - kSpringRate * push * seconds) * decay;
    // Lands exactly on the end, as the decay alone would go on shrinking.
    if (std::abs(left) <= kRestDistance * viewSize) left = speed = 0;
    return left - overshoot;
  }

  speed *= std::pow(kSpeedKept, seconds);
  if (std::abs(speed) < kRestSpeed * viewSize) speed = 0;
  return speed * seconds;
}

}  // namespace rq
