/*
 * Places a toast over a target and lets it float upward while it is shown. The static calls reach
 * one shared presenter, created when first needed, which converts the target's position to its own
 * canvas. Show_Core then spawns a window, moves it, starts the rise and opens it.
 */
#include "ui/toasts/toast_fly_up.h"

#include "core/first_instance.h"
#include "engine/animation/tweens.h"
#include "engine/gui/canvas.h"
#include "engine/gui/rect_transform.h"
#include "ui/extensions/canvas_extension.h"
#include "ui/toasts/toast_setting.h"

namespace rq::Norvo::ToastSystem {

Ref<ToastFlyUp> ToastFlyUp::Instance() {
  if (!m_instance) m_instance = ToastSetting::CreatePresenter(&ToastSetting::m_toastFlyUp);
  return m_instance;
}

ToastFlyUp::Message ToastFlyUp::CreateMessage(const GameObject& target, bool showBG) {
  const auto self = Instance();
  return {self->DefaultMessage(showBG),
          self->TransformCanvasPoint(*Canvas::Of(target), *self->m_canvas, target.transform.Position())};
}

void ToastFlyUp::Show(std::string message, const GameObject& target) {
  Message placed = CreateMessage(target);
  placed.message = std::move(message);
  Show(placed);
}

void ToastFlyUp::Describe(Fields& fields) {
  ToastSpawner::Describe(fields);
  fields("m_flyDistance", m_flyDistance);
}

Vec3 ToastFlyUp::TransformCanvasPoint(const Canvas& fromCanvas, const Canvas& toCanvas, Vec3 worldPoint) {
  // Spawn's close handler leaves the canvas inactive after the last toast, so it is woken before
  // the conversion.
  m_canvas->Object().SetActive(true);
  return CanvasExtension::TransformWorldPoint(fromCanvas, toCanvas, worldPoint);
}

void ToastFlyUp::Awake() {
  KeepFirstInstance(m_instance, *this, "<color=red>Chỉ được có 1 Toast FlyUp Instance tồn tại ---> Xóa</color>");
  // Set on the model, so later clones start with these anchors.
  RectTransform::Of(m_messageModel->Object()).SetAnchors(Vec2(0), Vec2(0));
}

void ToastFlyUp::Show_Core(const Message& message) {
  WindowSystem::Window& window = Spawn(message);
  RectTransform& rect = RectTransform::Of(window.Object());
  // This replaces the anchored position set by Spawn, and must precede the tween, which reads its
  // starting point from the rect.
  window.GetTransform().SetPosition(message.position);
  // The rise lasts through the closing too: 2 seconds shown and 0.3 closing give 2.3.
  Tweens::AnchoredMove(rect, rect.AnchoredPosition() + Vec2(0, m_flyDistance), message.duration + window.closeDuration)
      .SetEase(Ease::Linear)
      .SetUnscaled();
  Present(window, message);
}

}  // namespace rq::Norvo::ToastSystem
