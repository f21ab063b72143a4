#include "shell/saves/save_watch.h"

#include <optional>

#include "base/immortal.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/time.h"
#include "savegame/storage/save_status.h"
#include "ui/toasts/toast_multiple.h"

namespace rq {
namespace {

using namespace Norvo::SaveGameSystem;

constexpr double kLookEvery = 0.5;
constexpr double kFailingFor = 3;

struct Watch {
  double nextLook = 0;
  std::optional<double> failingSince;  ///< On the real clock, since the watch saw the failure.
  bool told = false;
};

void Look() {
  Watch& watch = Immortal<Watch>();
  const double now = Time::RealNow();
  if (now < watch.nextLook) return;
  watch.nextLook = now + kLookEvery;

  const auto failure = SaveStatus::CurrentFailure();
  if (!failure) {
    watch.failingSince.reset();
    if (std::exchange(watch.told, false)) Norvo::ToastSystem::ToastMultiple::Show("Progress is being saved again");
    return;
  }
  if (!watch.failingSince) watch.failingSince = now;
  if (!watch.told && now - *watch.failingSince >= kFailingFor) {
    watch.told = true;
    Norvo::ToastSystem::ToastMultiple::Show("Progress cannot be saved: " + failure->reason);
  }
}

}  // namespace

void InstallSaveWatch() { FrameLoop::Attach(Phase::Always, Look); }

}  // namespace rq
