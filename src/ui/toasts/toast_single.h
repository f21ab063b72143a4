/*
 * Declares a presenter whose static calls all go through one shared instance.
 */
#pragma once

#include <deque>

#include "ui/toasts/toast_presenter.h"

namespace rq::Norvo::ToastSystem {

/// Shows messages one after another in a single window.
class ToastSingle final : public ToastPresenter {
 public:
  using Message = ToastMessage;

  static Ref<ToastSingle> Instance();
  static Message CreateMessage(bool showBG = true) { return Instance()->DefaultMessage(showBG); }
  static void Show(const Message& message) { Instance()->Show_Core(message); }
  static void Show(std::string message) { Show(Instance()->DefaultMessage(true, std::move(message))); }

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Show_Core(const Message& message);
  void ShowNext();

  static inline Ref<ToastSingle> m_instance;

  Ref<WindowSystem::Window> m_windowMessage;
  // True from the taking of a message until the window closes with none waiting.
  bool m_messageShowing = false;
  // Oldest first; the message on screen has already been taken out.
  std::deque<Message> m_listMessage;
};

}  // namespace rq::Norvo::ToastSystem
