#pragma once

#include "core/tokens/wait_token.h"
#include "engine/scene/time.h"
#include "engine/scene/waits.h"

namespace rq::Norvo {

/// How long the start-up of an outside service may take, in unscaled seconds. One that has not answered by then has
/// failed, so that nothing waits for it for ever.
inline constexpr float kStartUpSeconds = 10;

/// Waits until `finished()` holds, but at most `seconds` unscaled seconds.
template <class Finished>
auto UntilOrTimeOut(Finished finished, float seconds) {
  const double end = Time::UnscaledNow() + seconds;
  return Until([finished = std::move(finished), end] { return finished() || Time::UnscaledNow() >= end; });
}

/// Whether the token has ended with true; a cancel or a fault counts as false.
inline bool Succeeded(const WaitToken<bool>& token) { return token.HasResulted() && token.Result(); }

/// Waits five ends of frame, then until the token has finished but at most `seconds` unscaled seconds, and calls back.
void AfterFinishOrTimeOut(const WaitTokenBase& token, float seconds, Action then);

/// A token that finishes with `status()` once `token` has finished or about `seconds` unscaled seconds have passed.
template <class Status>
WaitToken<Status> WithTimeOut(WaitToken<Status> token, float seconds, Callback<Status()> status) {
  if (token.IsFinished()) return WaitToken<Status>::CreateHasResulted(status());
  const WaitToken<Status> bounded;
  AfterFinishOrTimeOut(token, seconds, [=] { bounded.SetResult(status()); });
  return bounded;
}

}  // namespace rq::Norvo
