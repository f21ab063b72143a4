#pragma once

#include <string>

#include "engine/gui/canvas_element.h"
#include "engine/gui/pointer_handlers.h"

namespace rq {

class Graphic;
class Sprite;

/// A control that shows what the pointer does to it. It stops the pointer in its whole rectangle, grown by
/// `hitPadding`. Fields: `interactable`, `targetGraphic` (by default the object's own), and `transition`:
/// - `Scale`, the default: it is drawn at `pressedScale` under the finger, with all below it. Its transform is left
///   alone, so tweens may pulse it. While it is not interactable, the target takes the disabled colour.
/// - `ColorTint`, `SpriteSwap`, `Animation`: the target is tinted from `colors`, shows one of `sprites`, or the
///   object's animator gets one of `triggers`; each is a map of `normal`, `highlighted`, `pressed`, `selected` and
///   `disabled`.
/// - `None`.
///
/// A subclass that overrides a hook calls this class's too.
class Selectable : public CanvasElement, public PressHandler, public HoverHandler {
 public:
  enum class Transition { None, Scale, ColorTint, SpriteSwap, Animation };
  BOOST_DESCRIBE_NESTED_ENUM(Transition, None, Scale, ColorTint, SpriteSwap, Animation)
  enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

  /// One value for each `State`.
  template <class T>
  struct PerState {
    void Describe(Fields& fields) {
      fields("normal", normal);
      fields("highlighted", highlighted);
      fields("pressed", pressed);
      fields("selected", selected);
      fields("disabled", disabled);
    }

    const T& operator[](State state) const {
      return *std::array{&normal, &highlighted, &pressed, &selected, &disabled}[static_cast<size_t>(state)];
    }

    bool Contains(const T& value) const {
      return value == normal || value == highlighted || value == pressed || value == selected || value == disabled;
    }

    T normal{};
    T highlighted{};
    T pressed{};
    T selected{};
    T disabled{};
  };

  /// The control that was pressed last and has the keyboard, until something else is pressed or it is disabled.
  static Ref<Selectable> Focused();
  /// One that is not interactable counts as none.
  static void SetFocused(Ref<Selectable> control);

  void Describe(Fields& fields) override;
  void Affect(CanvasState& canvasState) const override;
  std::optional<Rect> HitArea() const override;

  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value);
  bool HasFocus() const { return Focused().Get() == this; }
  Ref<Graphic> TargetGraphic() const;
  /// The scale at which the `Scale` transition draws it now.
  float ShownScale() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

  Transition transition = Transition::Scale;
  PerState<Color> colors{.pressed = {0.8F, 0.8F, 0.8F}, .disabled = {0.65F, 0.65F, 0.65F}};
  PerState<Ref<Sprite>> sprites;
  PerState<std::string> triggers{"Normal", "Highlighted", "Pressed", "Selected", "Disabled"};

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnFocusChanged(bool /*focused*/) {}
  /// Called when it is enabled and whenever its state changes; by default it runs the transition.
  virtual void OnStateChanged(State state) { Show(state); }

  /// Runs the transition to that state's look.
  void Show(State look);

 private:
  State CurrentState() const;
  void RefreshState();

  bool interactable = true;
  Ref<Graphic> targetGraphic;
  float pressedScale = 0.92F;
  float hitPadding = 0;

  bool hovered = false;
  bool held = false;
  std::optional<State> lastState;
  float scaleFrom = 1;
  float scaleTo = 1;
  double scaleStart = 0;
};

}  // namespace rq
