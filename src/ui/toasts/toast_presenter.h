#pragma once

#include <optional>
#include <string>

#include "ui/windows/window.h"

namespace rq {
class Canvas;
class Image;
class Text;
}  // namespace rq

namespace rq::Norvo::ToastSystem {

/// A short message, and how it looks.
struct ToastMessage {
  std::string message;
  float duration = 0;  ///< Seconds from its opening until it begins to close.
  Color textColor;
  Color backgroundColor;
  /// Where its window stands, as an anchored position, when not where the template puts it: a caller that knows what
  /// the screen under it needs may move it clear.
  std::optional<Vec2> position;
};

/// What the three kinds of toast share: a canvas, the default look, and the text and backdrop of a message window.
/// Each kind is created from its template on first use and lives for the run.
class ToastPresenter : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  /// Without `showBG` the backdrop is transparent.
  ToastMessage DefaultMessage(bool showBG, std::string text = {}) const;
  /// Activates the canvas and writes the message into the text and the backdrop.
  void Compose(const ToastMessage& message) const;
  /// Opens the window, and closes it after the message's duration.
  static void Present(WindowSystem::Window& window, const ToastMessage& message);

  Ref<Canvas> m_canvas;
  float m_defaultDuration = 2;

 private:
  Color m_defaultTextColor;
  Color m_defaultBGColor;
  Ref<Text> m_textMessage;
  Ref<Image> m_background;
};

/// A presenter that gives each message a window of its own, cloned from a model.
class ToastSpawner : public ToastPresenter {
 public:
  void Describe(Fields& fields) override;

 protected:
  /// A window for the message, not yet open, that is destroyed when it has closed. The last takes the canvas with it.
  WindowSystem::Window& Spawn(const ToastMessage& message);

  Ref<WindowSystem::Window> m_messageModel;

 private:
  Ref<GameObject> m_container;
  int windowCount = 0;
};

}  // namespace rq::Norvo::ToastSystem
