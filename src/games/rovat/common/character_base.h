#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace rq {
class Puppet;
namespace UI {
class PopupSpeak;
}
}  // namespace rq

namespace rq::Rovat {

/// Rovat as a mode's actor: his puppet and his speech bubble. A subclass that overrides `Describe` calls this class's.
class CharacterBase : public Component {
 public:
  static constexpr std::string_view ANIM_NAME_idle = "Idle";
  static constexpr std::string_view ANIM_NAME_talk = "Talk";
  static constexpr std::string_view ANIM_NAME_angry_talk = "Angry_Eat";

  void Describe(Fields& fields) override;

  Ref<UI::PopupSpeak> PopupSpeak() const { return popupSpeak; }

  /// Ends the speech and its typing; the bubble stays open.
  void StopSpeak();
  void StopAndCloseSpeak();

  void ChangeAnim(std::string_view animationName, bool loop);
  /// Changes the animation only while `animationNameToMatch` is playing, and answers whether it did.
  bool ChangeAnim_If_CurrentAnimMatch(std::string_view animationNameWantChange, std::string_view animationNameToMatch,
                                      bool loop);

 protected:
  /// Runs `speech` in place of any earlier one.
  TimelineHandle StartSpeech(Timeline speech);
  /// Loops `talking` while the bubble types, and then `resting` unless something else has taken over. Pass constants.
  Timeline Say(std::string content, float duration, std::string_view talking, std::string_view resting);

  TimelineHandle crSpeak;

 private:
  Ref<Puppet> skeletonAnimation;
  Ref<UI::PopupSpeak> popupSpeak;
};

}  // namespace rq::Rovat
