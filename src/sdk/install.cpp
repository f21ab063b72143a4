#include "sdk/install.h"

#include "engine/assets/types.h"
#include "engine/scene/frame_loop.h"
#include "sdk/stand_ins/sdk_thread.h"
#include "sdk/stand_ins/test_ad_card.h"

namespace rq {

void InstallSdk() {
  Types::Register<TestAdCard>("TestAdCard");
  SdkThread::Install();
  FrameLoop::Attach(Phase::Always, TestAdCard::RunFrame);
}

}  // namespace rq
