#pragma once

#include <vector>

#include "ui/toasts/toast_presenter.h"

namespace rq {
class RectTransform;
}  // namespace rq

namespace rq::Norvo::ToastSystem {

/// Shows each message at once; those still on screen slide up to make room.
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

  std::vector<Ref<RectTransform>> m_listViewMessageShowing;  ///< Oldest first.
};

}  // namespace rq::Norvo::ToastSystem
