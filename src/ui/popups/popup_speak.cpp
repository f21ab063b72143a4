/*
 * Types a line into a bubble with a tween, which a timeline awaits so that callers can wait for
 * it.
 */
#include "ui/popups/popup_speak.h"

#include "engine/animation/tweens.h"
#include "engine/gui/text.h"

namespace rq::UI {

void PopupSpeak::Describe(Fields& fields) {
  PopupBase::Describe(fields);
  fields("textMessage", textMessage);
}

TimelineHandle PopupSpeak::Speak(std::string content, float duration) {
  Window()->Open();
  // Stops both the timeline and the tween, or the earlier line would go on writing into the same
  // text.
  StopSpeak();
  return crSpeak = StartTimeline(Type(std::move(content), duration));
}

void PopupSpeak::StopSpeak() {
  crSpeak.Stop();
  tweenSpeak.Kill();
}

void PopupSpeak::Close() {
  StopSpeak();
  Window()->Close();
}

Timeline PopupSpeak::Type(std::string content, float duration) {
  // Must read `content` before the next line moves it away.
  textMessage->SetText(duration > 0 ? "" : content);
  tweenSpeak = Tweens::Type(textMessage, std::move(content), duration);
  co_await tweenSpeak;
}

}  // namespace rq::UI
