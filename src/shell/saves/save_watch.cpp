#include "shell/saves/save_watch.h"

#include <cerrno>
#include <optional>
#include <string_view>

#include "base/immortal.h"
#include "engine/gui/rect_transform.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/time.h"
#include "savegame/storage/save_status.h"
#include "ui/toasts/toast_multiple.h"

namespace rq {
namespace {

using namespace Norvo::SaveGameSystem;

constexpr double kLookEvery = 0.5;
constexpr double kFailingFor = 3;
/// From the bottom of the screen, below what any round needs.
constexpr float kAboveTheBottom = 16;

struct Watch {
  double nextLook = 0;
  std::optional<double> failingSince;  ///< On the real clock, since the watch saw the failure.
  bool told = false;
};

/// What keeps the saves from the disk, as a player would put it.
std::string_view ReasonOf(int code) {
  switch (code) {
    case ENOSPC:
    case EDQUOT:
      return "the disk is full";
    case EFBIG:
      return "a save file has grown too large";
    case EROFS:
    case EACCES:
    case EPERM:
      return "the save folder is read-only";
    case ENOENT:
      return "the save folder is gone";
    case EIO:
      return "the disk is failing";
    default:
      return "the disk will not take the saves";
  }
}

void Tell(std::string text) {
  using Norvo::ToastSystem::ToastMultiple;
  auto message = ToastMultiple::CreateMessage();
  message.message = std::move(text);
  const float height = RectTransform::Of(ToastMultiple::Instance()->Object()).Height();
  message.position = Vec2(0, kAboveTheBottom - height / 2);
  ToastMultiple::Show(message);
}

void Look() {
  Watch& watch = Immortal<Watch>();
  const double now = Time::RealNow();
  if (now < watch.nextLook) return;
  watch.nextLook = now + kLookEvery;

  // What the run before could not save as it closed, when nothing could be shown.
  if (const auto lost = SaveStatus::TakeLostAtQuit()) {
    Tell(fmt::format("Progress made just before the game last closed was not saved: {}", ReasonOf(*lost)));
  }

  const auto failure = SaveStatus::CurrentFailure();
  if (!failure) {
    watch.failingSince.reset();
    if (std::exchange(watch.told, false)) Tell("Progress is being saved again");
    return;
  }
  if (!watch.failingSince) watch.failingSince = now;
  if (!watch.told && now - *watch.failingSince >= kFailingFor) {
    watch.told = true;
    Tell(fmt::format("Progress cannot be saved: {}", ReasonOf(failure->code)));
  }
}

}  // namespace

void InstallSaveWatch() { FrameLoop::Attach(Phase::Always, Look); }

}  // namespace rq
