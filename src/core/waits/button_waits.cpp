/*
 * Turns button clicks into a finished token: a counting listener on the button removes itself at
 * the last click and then sets the result.
 */
#include "core/waits/button_waits.h"

#include <memory>

#include "engine/gui/button.h"

namespace rq::Norvo::RxSystem {
namespace {

/// Listens to the button for that many clicks, and then finishes the token.
void CountClicks(Button& button, int required, const WaitToken<>& token) {
  // The id exists only once `Add` has returned, after the lambda was built, so both sides share it
  // through this pointer.
  const auto listener = std::make_shared<ListenerId>();
  *listener = button.onClick.Add([&button, required, token, listener, progress = 0]() mutable {
    if (++progress < required) return;
    button.onClick.Remove(*listener);
    token.SetResult();
  });
}

}  // namespace

WaitForButtonClick::WaitForButtonClick(Ref<Button> button, int required) : button(button) {
  if (!button) {
    Log::Error("Button to wait is null!");
  } else if (required > 0) {
    CountClicks(*button, required, clicked);
  } else {
    clicked.SetResult();
  }
}

WaitToken<> ButtonExtension::WaitClick(Button& button) {
  const WaitToken<> token;
  CountClicks(button, 1, token);
  return token;
}

}  // namespace rq::Norvo::RxSystem
