#include "sdk/install.h"

#include "engine/assets/types.h"
#include "engine/scene/frame_loop.h"
#include "sdk/stand_ins/sdk_thread.h"
#include "sdk/stand_ins/test_ad_card.h"
#include "sdk/vibrator.h"

namespace rq {

void InstallSdk() {
  Types::Register<TestAdCard>("TestAdCard");
  SdkThread::Install();
  FrameLoop::Attach(Phase::Always, TestAdCard::RunFrame);
  // Looking for a motor takes a moment, better spent now than in the frame of the first vibration.
  Vibrator::Instance();
}

}  // namespace rq
