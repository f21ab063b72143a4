#pragma once

#include "ui/toasts/toast_presenter.h"

namespace rq::Norvo::ToastSystem {

/// Shows each message at a point, from which it rises.
class ToastFlyUp final : public ToastSpawner {
 public:
  struct Message : ToastMessage {
    Vec3 position{0};  ///< In the world of the presenter's canvas.
  };

  static Ref<ToastFlyUp> Instance();
  static Message CreateMessage(bool showBG = true) { return {Instance()->DefaultMessage(showBG)}; }
  /// Placed over an object of another canvas.
  static Message CreateMessage(const GameObject& target, bool showBG = true);
  static void Show(const Message& message) { Instance()->Show_Core(message); }
  static void Show(std::string message) { Show(Message{Instance()->DefaultMessage(true, std::move(message))}); }
  static void Show(std::string message, const GameObject& target);

  void Describe(Fields& fields) override;

  /// The point that is as far from the middle of `toCanvas` as `worldPoint` is from the middle of `fromCanvas`.
  Vec3 TransformCanvasPoint(const Canvas& fromCanvas, const Canvas& toCanvas, Vec3 worldPoint);

 private:
  void Awake() override;
  void Show_Core(const Message& message);

  static inline Ref<ToastFlyUp> m_instance;

  float m_flyDistance = 50;
};

}  // namespace rq::Norvo::ToastSystem
