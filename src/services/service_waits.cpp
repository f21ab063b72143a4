/*
 * Polls a token frame by frame and calls back when it has finished or the time is up, without
 * telling the callback which.
 */
#include "services/service_waits.h"

#include "core/norvo_rx.h"
#include "core/waits/frame_waits.h"

namespace rq::Norvo {
namespace {

Timeline Watch(WaitTokenBase token, float seconds, Action then) {
  co_await EndsOfFrame(5);
  // The clock starts after the five frames, so they come on top of `seconds`.
  const double end = Time::UnscaledNow() + seconds;
  while (Time::UnscaledNow() < end && !token.IsFinished()) co_await NextFrame();
  then();
}

}  // namespace

void AfterFinishOrTimeOut(const WaitTokenBase& token, float seconds, Action then) {
  NorvoRx::RunCoroutine(Watch(token, seconds, std::move(then)));
}

}  // namespace rq::Norvo
