#pragma once

#include "engine/scene/component.h"

namespace rq {
class Button;
class Text;
namespace Norvo::UI {
class GrayEffect;
}  // namespace Norvo::UI
}  // namespace rq

namespace rq::UI {

/// One level of a level choice. It passes clicks on even while it is locked; the popup decides what they mean.
class ButtonMiniGameLevel final : public Component {
 public:
  void Describe(Fields& fields) override;

  int Level() const { return level; }
  bool IsLocked() const { return isLocked; }
  void SetLocked(bool locked);

  Event<> onClick;

 private:
  void Awake() override;
  void Start() override;
  void Button_OnClick() { onClick.Invoke(); }

  int level = 1;
  Ref<Button> button;
  Ref<Text> textLevel;
  Ref<Norvo::UI::GrayEffect> grayEffect;
  Ref<GameObject> lockMark;
  bool isLocked = false;
};

}  // namespace rq::UI
