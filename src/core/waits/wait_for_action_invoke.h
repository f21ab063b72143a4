#pragma once

#include <memory>

#include "engine/scene/callback.h"

namespace rq::Norvo::RxSystem {

/// Waits until a callback variable has been called.
class WaitForActionInvoke {
 public:
  static constexpr bool kAwaitByCopy = true;

  /// Appends itself, for good, to whatever `action` does.
  explicit WaitForActionInvoke(Action& action) {
    action = [earlier = action, invoked = invoked] {
      earlier();
      *invoked = true;
    };
  }

  bool KeepWaiting() const { return !*invoked; }

 private:
  std::shared_ptr<bool> invoked = std::make_shared<bool>(false);
};

}  // namespace rq::Norvo::RxSystem
