#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rq {
class Text;
}  // namespace rq

namespace rq::UI {

/// Hides the box that its object draws around `label`, and the box's other children, for as long as the label says
/// nothing, so that a counter never shows empty; it pops in once the label has something to say. Children that were
/// hidden already stay so.
///
///     HiddenWhileBlank: {label: Label}
class HiddenWhileBlank final : public Component {
 public:
  void Describe(Fields& fields) override { fields("label", label); }

  Ref<Text> label;

 private:
  void OnEnable() override { Show(!IsBlank(), false); }
  void LateUpdate() override;

  bool IsBlank() const;
  void Show(bool value, bool animated);

  bool shown = true;
  std::vector<Ref<GameObject>> hidden;  ///< The children that this hid.
};

}  // namespace rq::UI
