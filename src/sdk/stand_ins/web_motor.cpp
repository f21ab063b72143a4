#ifdef __EMSCRIPTEN__

#include <emscripten/emscripten.h>

#include "sdk/stand_ins/motor_vibrator.h"

namespace rq {
namespace {

/// The page's `navigator.vibrate`. Only the page's own thread may call it, so a request from another goes there
/// without waiting. Browsers that have it but no motor, and those that want a tap first, quietly ignore it.
class PageVibration final : public Motor {
 public:
  void Run(std::chrono::milliseconds duration) override {
    MAIN_THREAD_ASYNC_EM_ASM({ navigator.vibrate($0); }, static_cast<double>(duration.count()));
  }
  void Stop() override {
    MAIN_THREAD_ASYNC_EM_ASM({ navigator.vibrate(0); });
  }
};

}  // namespace

std::unique_ptr<Motor> OpenRumble() {
  const bool present = MAIN_THREAD_EM_ASM_INT({ return typeof navigator != "undefined" && "vibrate" in navigator; });
  if (!present) return nullptr;
  return std::make_unique<PageVibration>();
}

}  // namespace rq

#endif
