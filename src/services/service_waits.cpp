#include "services/service_waits.h"

#include "core/norvo_rx.h"

namespace rq::Norvo {
namespace {

Timeline Watch(WaitTokenBase token, float seconds, Action then) {
  co_await EndsOfFrame(5);
  const double end = Time::UnscaledNow() + seconds;
  while (Time::UnscaledNow() < end && !token.IsFinished()) co_await NextFrame();
  then();
}

}  // namespace

Timeline Frames(int count) {
  for (int i = 0; i < count; ++i) co_await NextFrame();
}

Timeline EndsOfFrame(int count) {
  for (int i = 0; i < count; ++i) co_await EndOfFrame();
}

void AfterFinishOrTimeOut(const WaitTokenBase& token, float seconds, Action then) {
  NorvoRx::RunCoroutine(Watch(token, seconds, std::move(then)));
}

}  // namespace rq::Norvo
