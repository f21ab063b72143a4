/*
 * Repeats a one-frame wait `count` times; zero or less ends without waiting.
 */
#include "core/waits/frame_waits.h"

namespace rq::Norvo {

Timeline Frames(int count) {
  for (int i = 0; i < count; ++i) co_await NextFrame();
}

Timeline EndsOfFrame(int count) {
  for (int i = 0; i < count; ++i) co_await EndOfFrame();
}

}  // namespace rq::Norvo
