/*
 * Lets a character give one speech at a time: StartSpeech stops the running one before it keeps
 * the new handle, and Say is the usual body of such a speech, pairing the bubble's typing with a
 * looped animation.
 */
#include "games/rovat/common/character_base.h"

#include <utility>

#include "engine/animation/puppet.h"
#include "ui/popups/popup_speak.h"

namespace rq::Rovat {

void CharacterBase::Describe(Fields& fields) {
  fields("skeletonAnimation", skeletonAnimation);
  fields("popupSpeak", popupSpeak);
}

// A speech cut short here never reaches the end of Say, so its talking animation keeps looping
// until someone changes it.
void CharacterBase::StopSpeak() {
  std::exchange(crSpeak, {}).Stop();
  popupSpeak->StopSpeak();
}

void CharacterBase::StopAndCloseSpeak() {
  StopSpeak();
  popupSpeak->Close();
}

void CharacterBase::ChangeAnim(std::string_view animationName, bool loop) {
  skeletonAnimation->Play(animationName, loop);
}

bool CharacterBase::ChangeAnim_If_CurrentAnimMatch(std::string_view animationNameWantChange,
                                                   std::string_view animationNameToMatch, bool loop) {
  if (skeletonAnimation->Animation() != animationNameToMatch) return false;
  ChangeAnim(animationNameWantChange, loop);
  return true;
}

TimelineHandle CharacterBase::StartSpeech(Timeline speech) {
  StopSpeak();
  return crSpeak = StartTimeline(std::move(speech));
}

// Both animation names are views that are read again after the wait, so their text must outlive
// the speech.
Timeline CharacterBase::Say(std::string content, float duration, std::string_view talking, std::string_view resting) {
  ChangeAnim(talking, true);
  co_await popupSpeak->Speak(std::move(content), duration);
  ChangeAnim_If_CurrentAnimMatch(resting, talking, true);
}

}  // namespace rq::Rovat
