/*
 * Fills in a message's look, clones a window for it and runs that window's life. Compose writes to
 * the text and backdrop, Spawn clones the model and registers the cleanup, and Present opens the
 * window and schedules its closing. The spawner's window count decides when the shared canvas is
 * switched off.
 */
#include "ui/toasts/toast_presenter.h"

#include "engine/gui/canvas.h"
#include "engine/gui/image.h"
#include "engine/gui/rect_transform.h"
#include "engine/gui/text.h"
#include "engine/scene/instantiate.h"

namespace rq::Norvo::ToastSystem {

void ToastPresenter::Describe(Fields& fields) {
  fields("m_canvas", m_canvas);
  fields("m_defaultDuration", m_defaultDuration);
  fields("m_defaultTextColor", m_defaultTextColor);
  fields("m_defaultBGColor", m_defaultBGColor);
  fields("m_textMessage", m_textMessage);
  fields("m_background", m_background);
}

ToastMessage ToastPresenter::DefaultMessage(bool showBG, std::string text) const {
  return {std::move(text), m_defaultDuration, m_defaultTextColor, showBG ? m_defaultBGColor : Color::Clear()};
}

void ToastPresenter::Compose(const ToastMessage& message) const {
  m_canvas->Object().SetActive(true);
  m_textMessage->SetText(message.message);
  m_textMessage->color = message.textColor;
  m_background->color = message.backgroundColor;
}

void ToastPresenter::Present(WindowSystem::Window& window, const ToastMessage& message) {
  window.Open();
  window.CloseDelay(message.duration);
}

void ToastSpawner::Describe(Fields& fields) {
  ToastPresenter::Describe(fields);
  fields("m_container", m_container);
  fields("m_messageModel", m_messageModel);
}

WindowSystem::Window& ToastSpawner::Spawn(const ToastMessage& message) {
  // Written before cloning, so that the clone carries this message's text and colours.
  Compose(message);
  const auto window = Instantiate(m_messageModel, m_container);
  // Without a position of its own, the message takes the model's.
  RectTransform::Of(window->Object())
      .SetAnchoredPosition(message.position.value_or(RectTransform::Of(m_messageModel->Object()).AnchoredPosition()));
  ++windowCount;
  window->windowEvents.onClosed.Add(this, [this, window] {
    window->Object().DestroyImmediate();
    // Overlapping toasts count 1, 2, 1, 0, and only the final 0 hides the canvas.
    if (--windowCount == 0) m_canvas->Object().SetActive(false);
  });
  return *window;
}

}  // namespace rq::Norvo::ToastSystem
