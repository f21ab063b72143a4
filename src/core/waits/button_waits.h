#pragma once

#include "core/tokens/wait_token.h"
#include "engine/scene/ref.h"

namespace rq {

class Button;

namespace Norvo::RxSystem {

/// Waits until a button has been clicked `required` times, counted from now, or is destroyed.
class WaitForButtonClick {
 public:
  static constexpr bool kAwaitByCopy = true;

  explicit WaitForButtonClick(Ref<Button> button, int required = 1);

  bool KeepWaiting() const { return button && !clicked.IsFinished(); }

 private:
  Ref<Button> button;
  WaitToken<> clicked;
};

namespace ButtonExtension {

/// A token that the button's next click finishes.
WaitToken<> WaitClick(Button& button);

}  // namespace ButtonExtension
}  // namespace Norvo::RxSystem
}  // namespace rq
