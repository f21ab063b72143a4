/*
 * Plays queued messages through one reused window. Show_Core starts the chain when idle, and each
 * closing of the window calls ShowNext, which continues it until the queue is empty.
 */
#include "ui/toasts/toast_single.h"

#include "core/first_instance.h"
#include "ui/toasts/toast_setting.h"

namespace rq::Norvo::ToastSystem {

Ref<ToastSingle> ToastSingle::Instance() {
  if (!m_instance) m_instance = ToastSetting::CreatePresenter(&ToastSetting::m_toastSingle);
  return m_instance;
}

void ToastSingle::Describe(Fields& fields) {
  ToastPresenter::Describe(fields);
  fields("m_windowMessage", m_windowMessage);
}

void ToastSingle::Awake() {
  KeepFirstInstance(m_instance, *this, "<color=red>Chỉ được có 1 Toast Single Instance tồn tại ---> Xóa</color>");
  m_windowMessage->windowEvents.onClosed.Add(this, &ToastSingle::ShowNext);
}

void ToastSingle::Show_Core(const Message& message) {
  m_listMessage.push_back(message);
  if (!m_messageShowing) ShowNext();
}

void ToastSingle::ShowNext() {
  // Cleared on an empty queue, so the next Show_Core starts the chain again.
  m_messageShowing = !m_listMessage.empty();
  if (!m_messageShowing) return;
  // Moved out first, since pop_front destroys the element.
  const Message message = std::move(m_listMessage.front());
  m_listMessage.pop_front();
  Compose(message);
  Present(*m_windowMessage, message);
}

}  // namespace rq::Norvo::ToastSystem
