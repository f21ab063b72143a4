/*
 * Keeps a stack of toast windows with the newest at the bottom. Show_Core opens the new window
 * first, then walks the list from youngest to oldest to move the others, and adds the new entry
 * last so that the walk does not touch it.
 */
#include "ui/toasts/toast_multiple.h"

#include <algorithm>

#include "core/first_instance.h"
#include "engine/animation/tweens.h"
#include "engine/gui/rect_transform.h"
#include "ui/toasts/toast_setting.h"

namespace rq::Norvo::ToastSystem {
namespace {

constexpr float kGap = 20;
constexpr float kSlideSeconds = 0.3F;
/// The top of the container, where every screen keeps its back button and counters.
constexpr float kTopBar = 150;

}  // namespace

Ref<ToastMultiple> ToastMultiple::Instance() {
  if (!m_instance) m_instance = ToastSetting::CreatePresenter(&ToastSetting::m_toastMultiple);
  return m_instance;
}

void ToastMultiple::Awake() {
  KeepFirstInstance(m_instance, *this, "<color=red>Chỉ được có 1 Toast Multiple Instance tồn tại ---> Xóa</color>");
}

void ToastMultiple::Show_Core(const Message& message) {
  // Windows destroy themselves after closing; their entries must go before the walk below
  // dereferences them.
  std::erase_if(m_listViewMessageShowing, [](const Showing& showing) { return !showing.rect; });
  if (std::ranges::any_of(m_listViewMessageShowing, [&](const Showing& showing) {
        return showing.text == message.message && showing.window->IsOpeningOrOpened();
      })) {
    return;
  }
  WindowSystem::Window& window = Spawn(message);
  RectTransform& newest = RectTransform::Of(window.Object());
  Present(window, message);

  const float ceiling = RectTransform::Of(*newest.Object().Parent()).Height() / 2 - kTopBar;
  Vec2 place = newest.AnchoredPosition();
  for (auto older = m_listViewMessageShowing.rbegin(); older != m_listViewMessageShowing.rend(); ++older) {
    // Each place builds on the one before: with the newest at 0 and heights of 100, the others go
    // to 120 and 240.
    place.y += older->rect->Height() + kGap;
    // The old slide is stopped so that two do not pull at one rect; targets come from the stack,
    // not from where the slide had got to.
    Tweens::Kill(*older->rect);
    Tweens::AnchoredMove(*older->rect, place, kSlideSeconds).SetUnscaled();
    if (place.y + older->rect->Height() > ceiling) older->window->Close();
  }
  m_listViewMessageShowing.push_back({newest, window, message.message});
}

}  // namespace rq::Norvo::ToastSystem
