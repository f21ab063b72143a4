#pragma once

#include <string>

#include "engine/scene/component.h"
#include "games/quendle/common/quendle_enums.h"

namespace rq {
class Button;
class JumpScare;
class Text;
namespace Norvo::AudioSystem {
class AudioAsset;
class AudioSourceController;
}  // namespace Norvo::AudioSystem
}  // namespace rq

namespace rq::Quendle {

class PopupLoseQuendleClone;
class PopupWinQuendleClone;
class QuendlePuppetAnimation;

/// What the managers of all three modes have in common: the music, the typed centre text, the two counters, the way to
/// the result popups and the ways out. A subclass that overrides `Describe` or `Awake` calls this class's first.
class RoundFrame : public Component {
 public:
  /// Swells the text, changes it at its largest and lets it shrink back.
  static void DoTextScale(Ref<Text> text, std::string content);

  void Describe(Fields& fields) override;

  int PointCount() const { return pointCount; }
  virtual void SetPointCount(int count);
  int AngryCount() const { return angryCount; }
  virtual void SetAngryCount(int count);

  /// Loads the scene again. Of these two ways out, only the first that is taken counts.
  void ReplayGame();
  /// Asks for the mode's "back" interstitial, and then goes to the hub's choice of character.
  virtual void BackToHome();

  Ref<Text> introduceText;
  int pointTargets = 0;  ///< The points that win.

 protected:
  static constexpr float kGreetingSeconds = 3;
  static constexpr int kBaseReward = 100;

  /// Wires the popups and the back button, names the mode to the popups, and fades the music in.
  void Awake() override;

  /// Shows the points against the target at once, as the round will count them, so that even its first frame is true.
  void ShowPointCountNow(int count, int target) const;
  /// These two type the round's last words into the centre text.
  void AnnounceWin();
  void AnnounceLoss(float seconds);
  /// Types `content`, leaves time to read it, and hides the centre text.
  Timeline Introduce(std::string content);

  void StopMusic();
  /// The interstitial, then the win popup with that base reward.
  Timeline ShowWin(int reward);
  /// The jump scare with all input blocked, the interstitial, then the lose popup.
  Timeline ShowLoss();
  virtual bool HasEndingAds() const { return true; }

  QuendleGameType quendleGameType = QuendleGameType::QuendleIQTest;
  Ref<QuendlePuppetAnimation> quendlePuppetAnim;     ///< May be left out.
  Ref<Norvo::AudioSystem::AudioAsset> soundWelCome;  ///< With the introduction.
  int angryMax = 5;                                  ///< The hits, or wrong answers, that lose.

 private:
  /// Shows the centre text and types `content` into it.
  void Announce(std::string content, float seconds);
  void AnnounceVerdict(std::string words, float seconds);
  Timeline Interstitial(std::string reason) const;
  Timeline GoHome();

  /// These two may be left out.
  Ref<Text> pointCountText;
  Ref<Text> angryCountText;
  Ref<JumpScare> jumpScare;
  Ref<PopupWinQuendleClone> winPopup;
  Ref<PopupLoseQuendleClone> losePopup;
  Ref<Button> backHomeButton;
  Ref<Norvo::AudioSystem::AudioAsset> musicBG;
  Event<> onWin;  ///< For the scene to dress itself.

  int pointCount = 0;
  int angryCount = 0;
  Ref<Norvo::AudioSystem::AudioSourceController> ascBgMusic;
  bool isLeaving = false;
};

}  // namespace rq::Quendle
