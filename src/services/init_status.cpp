/*
 * Moves a start-up from `NotInit` through `Initing` to success or failure; no step leads back, so
 * `Begin` answers true only once.
 */
#include "services/init_status.h"

#include "base/log.h"

namespace rq::Norvo {

using enum InitStatus;

bool InitProgress::Begin() {
  if (status != NotInit) {
    const auto state = status == Initing ? "initing" : status == InitSuccess ? "init success" : "init failed";
    Log::Info("{} {} before", managerName, state);
    return false;
  }
  status = Initing;
  Log::Info("{} init...", managerName);
  return true;
}

void InitProgress::Finish(bool succeeded) {
  status = succeeded ? InitSuccess : InitFailed;
  // The status is set first, so whoever the token wakes reads the final one from `Status()`.
  wtInit.SetResult(status);
}

}  // namespace rq::Norvo
