#include "ui/toasts/toast_multiple.h"

#include "core/first_instance.h"
#include "engine/animation/tweens.h"
#include "engine/gui/rect_transform.h"
#include "ui/toasts/toast_setting.h"

namespace rq::Norvo::ToastSystem {
namespace {

constexpr float kGap = 20;
constexpr float kSlideSeconds = 0.3F;

}  // namespace

Ref<ToastMultiple> ToastMultiple::Instance() {
  if (!m_instance) m_instance = ToastSetting::CreatePresenter(&ToastSetting::m_toastMultiple);
  return m_instance;
}

void ToastMultiple::Awake() {
  KeepFirstInstance(m_instance, *this, "<color=red>Chỉ được có 1 Toast Multiple Instance tồn tại ---> Xóa</color>");
}

void ToastMultiple::Show_Core(const Message& message) {
  WindowSystem::Window& window = Spawn(message);
  RectTransform& newest = RectTransform::Of(window.Object());
  Present(window, message);

  std::erase(m_listViewMessageShowing, nullptr);
  Vec2 place = newest.AnchoredPosition();
  for (auto older = m_listViewMessageShowing.rbegin(); older != m_listViewMessageShowing.rend(); ++older) {
    place.y += (*older)->Height() + kGap;
    Tweens::Kill(*older);
    Tweens::AnchoredMove(*older, place, kSlideSeconds).SetUnscaled();
  }
  m_listViewMessageShowing.emplace_back(newest);
}

}  // namespace rq::Norvo::ToastSystem
