/*
 * Turns pointer events, focus and `interactable` into one state, and shows that state through the
 * chosen transition. The pointer hooks only set flags and call `RefreshState`, which derives the
 * state and passes on real changes to `OnStateChanged`. Focus is a single reference shared by all
 * controls, so moving it refreshes both the old and the new holder. The `Scale` transition is not
 * stepped frame by frame: `Show` records its start and `ShownScale` works out the present value.
 */
#include "engine/gui/selectable.h"

#include "base/immortal.h"
#include "engine/animation/animator.h"
#include "engine/gui/image.h"
#include "engine/render/sprite.h"

namespace rq {
namespace {

constexpr float kScaleSeconds = 0.09F;

struct Focus {
  Ref<Selectable> control;
};

}  // namespace

Ref<Selectable> Selectable::Focused() { return Immortal<Focus>().control; }

void Selectable::SetFocused(Ref<Selectable> control) {
  if (control && !(control->interactable && control->IsActiveAndEnabled())) control = nullptr;
  // Replaced before anyone is told, because `RefreshState` asks `HasFocus` and both controls have
  // to see the new holder.
  const Ref<Selectable> previous = std::exchange(Immortal<Focus>().control, control);
  if (previous == control) return;
  for (const Ref<Selectable> changed : {previous, control}) {
    if (!changed) continue;
    changed->RefreshState();
    Log::Guard([&] { changed->OnFocusChanged(changed == control); });
  }
}

void Selectable::Describe(Fields& fields) {
  fields("interactable", interactable);
  fields("targetGraphic", targetGraphic);
  fields("transition", transition);
  fields("pressedScale", pressedScale);
  fields("hitPadding", hitPadding);
  fields("colors", colors);
  fields("sprites", sprites);
  fields("triggers", triggers);
  fields.Method<bool>("SetInteractable", [this](bool value) { SetInteractable(value); });
}

void Selectable::Affect(CanvasState& canvasState) const {
  const float scale = ShownScale();
  if (scale == 1) return;
  const Vec2 center = GetTransform().ToWorld(Vec3(GetRectTransform().LocalRect().Center(), 0));
  // Uses the zoom from before this control, so it comes before the next line. It keeps the centre
  // in place: at 200, with a zoom of 1 and a scale of 0.9, the shift is 20, and 200 * 0.9 + 20 =
  // 200.
  canvasState.shift += center * (1 - scale) * canvasState.zoom;
  canvasState.zoom *= scale;
}

std::optional<Rect> Selectable::HitArea() const {
  const Rect rect = GetRectTransform().LocalRect();
  return Rect{rect.min - hitPadding, rect.max + hitPadding};
}

void Selectable::SetInteractable(bool value) {
  interactable = value;
  // The flag is already off here, so losing the focus leads straight to `Disabled` without passing
  // through another look.
  if (!interactable && HasFocus()) SetFocused(nullptr);
  RefreshState();
}

Ref<Graphic> Selectable::TargetGraphic() const { return targetGraphic ? targetGraphic : GetComponent<Graphic>(); }

float Selectable::ShownScale() const {
  // On the real clock, so that a button whose click pauses the game still springs back.
  const float left = 1 - Clamp01(static_cast<float>(Time::RealNow() - scaleStart) / kScaleSeconds);
  // The square makes it start fast and settle gently. From 1 to 0.92, half the time leaves 0.25 of
  // the way, so it shows 0.94.
  return Lerp(scaleTo, scaleFrom, left * left);
}

void Selectable::OnPointerDown(const PointerEvent&) {
  // `Pressed` needs both flags, so a press counts as hovering even if no enter came first.
  held = hovered = true;
  RefreshState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  held = false;
  RefreshState();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
  hovered = true;
  RefreshState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
  // `held` stays set, so a finger that slides off and comes back shows the pressed look again.
  hovered = false;
  RefreshState();
}

void Selectable::OnEnable() {
  CanvasElement::OnEnable();
  RefreshState();
}

void Selectable::OnDisable() {
  CanvasElement::OnDisable();
  if (HasFocus()) SetFocused(nullptr);
  held = hovered = false;
  // With no last state, the next `OnEnable` reports its state even if it is the same as before.
  lastState.reset();
  scaleFrom = scaleTo = 1;
}

void Selectable::Show(State look) {
  const Ref<Graphic> target = TargetGraphic();
  switch (transition) {
    case Transition::None:
      break;
    case Transition::Scale:
      // Starts from the scale shown now, so a release in the middle of a press does not jump. It
      // has to be read before the fields it depends on change.
      scaleFrom = ShownScale();
      scaleTo = look == State::Pressed ? pressedScale : 1;
      scaleStart = Time::RealNow();
      if (target) target->tint = look == State::Disabled ? colors.disabled : Color::White();
      break;
    case Transition::ColorTint:
      if (target) target->tint = colors[look];
      break;
    case Transition::SpriteSwap:
      if (const Ref<Image> image = target.As<Image>()) image->overrideSprite = sprites[look];
      break;
    case Transition::Animation:
      if (const Ref<Animator> animator = GetComponent<Animator>()) {
        // A controller need not have a trigger for every state.
        for (const std::string& trigger : animator->Triggers()) {
          // Clears the triggers of other states that may still be waiting, and resets before
          // setting so that the wanted one ends up set.
          if (triggers.Contains(trigger)) animator->ResetTrigger(trigger);
          if (trigger == triggers[look]) animator->SetTrigger(trigger);
        }
      }
      break;
  }
}

// The order is the priority: disabled beats pressed, and focus beats hovering. A control held with
// the pointer outside it is not pressed.
Selectable::State Selectable::CurrentState() const {
  if (!interactable) return State::Disabled;
  if (held && hovered) return State::Pressed;
  if (HasFocus()) return State::Selected;
  return hovered ? State::Highlighted : State::Normal;
}

void Selectable::RefreshState() {
  if (!IsActiveAndEnabled() || lastState == CurrentState()) return;
  // Stored before the hook runs, so that a nested refresh in the same state stops at the check
  // above.
  lastState = CurrentState();
  OnStateChanged(*lastState);
}

}  // namespace rq
