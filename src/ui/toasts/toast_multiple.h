#pragma once

#include <string>
#include <vector>

#include "ui/toasts/toast_presenter.h"

namespace rq {
class RectTransform;
}  // namespace rq

namespace rq::Norvo::ToastSystem {

/// Shows each message at once; those still on screen slide up to make room. A message that is already on screen, and
/// not yet closing, is not shown again, and an older one that would rise into the top bar closes early.
class ToastMultiple final : public ToastSpawner {
 public:
  using Message = ToastMessage;

  static Ref<ToastMultiple> Instance();
  static Message CreateMessage(bool showBG = true) { return Instance()->DefaultMessage(showBG); }
  static void Show(const Message& message) { Instance()->Show_Core(message); }
  static void Show(std::string message) { Show(Instance()->DefaultMessage(true, std::move(message))); }

 private:
  void Awake() override;
  void Show_Core(const Message& message);

  static inline Ref<ToastMultiple> m_instance;

  struct Showing {
    Ref<RectTransform> rect;
    Ref<WindowSystem::Window> window;
    std::string text;
  };

  std::vector<Showing> m_listViewMessageShowing;  ///< Oldest first.
};

}  // namespace rq::Norvo::ToastSystem
