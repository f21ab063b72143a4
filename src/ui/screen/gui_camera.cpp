/*
 * Publishes one GUI camera and hands it to canvases as they wake. A canvas may wake before the
 * camera's holder does, so `SetGUICameraForCanvas` tries at once, then at two frame ends, and logs
 * an error if there is still none.
 */
#include "ui/screen/gui_camera.h"

#include "base/log.h"
#include "core/first_instance.h"
#include "engine/gui/canvas.h"
#include "engine/render/camera.h"

namespace rq::Norvo::UI {

void GUICamera::Awake() {
  if (KeepFirstInstance(instance, *this, "Chỉ có một GUICamera được tồn tại ---> Xóa")) camera = GetComponent<Camera>();
}

void SetGUICameraForCanvas::Awake() {
  if (!TrySet()) StartTimeline(Retry());
}

bool SetGUICameraForCanvas::TrySet() const {
  const Ref<GUICamera> holder = GUICamera::Instance();
  if (!holder || !holder->GetCamera()) return false;
  GetComponent<Canvas>()->SetWorldCamera(holder->GetCamera());
  return true;
}

Timeline SetGUICameraForCanvas::Retry() const {
  for (int attempt = 0; attempt < 2; ++attempt) {
    co_await EndOfFrame();
    if (TrySet()) co_return;
  }
  Log::Error("Cannot set GUICamera for canvas because GUICamera not exist!");
}

}  // namespace rq::Norvo::UI
