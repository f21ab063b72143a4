#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "ui/popups/popup_base.h"

namespace rq {
class Text;
}  // namespace rq

namespace rq::UI {

/// A speech bubble that types its lines in.
class PopupSpeak final : public PopupBase {
 public:
  void Describe(Fields& fields) override;

  /// Opens the bubble and types `content` over that many scaled seconds, in place of any earlier line. The bubble stays
  /// open afterwards. Await the result to wait for the typing.
  TimelineHandle Speak(std::string content, float duration);
  /// Leaves the text as far as it has come.
  void StopSpeak();
  void Close();

  bool IsSpeaking() const { return crSpeak.IsRunning(); }

 private:
  void OnDisable() override { StopSpeak(); }
  Timeline Type(std::string content, float duration);

  Ref<Text> textMessage;
  TimelineHandle crSpeak;
  Tween tweenSpeak;
};

}  // namespace rq::UI
