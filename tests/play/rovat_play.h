#pragma once

#include <string_view>

#include "games/rovat/common/mode_profile.h"
#include "support/play_test.h"

namespace rq {

/// What the plays of Rovat's three games share: the way in from the hub, the result windows and the ways out.
class RovatPlay : public PlayTest {
 protected:
  /// `hubButton` is the mode's field of the hub's game choice, such as "buttonRovatCrazy".
  RovatPlay(Rovat::ModeProfile& profile, std::string hubButton) : profile(profile), hubButton(std::move(hubButton)) {}

  /// From the hub, with or without its character choice open, to the mode's level window.
  void OpenLevelChoice();
  /// On through that window, until the level's scene is there. The curtain is still closed.
  void EnterLevel(int level);
  /// Launches, marks the levels before `level` as completed, and enters it.
  void LaunchToLevel(int level);

  /// Waits for the win window's exits, and checks that the win was saved and reported once.
  void ExpectWin(int level);
  /// Waits until the lose window takes input, and checks that the loss was reported.
  void ExpectLoss(int level);

  /// Each taps a button and waits until the mode's scene has been loaded anew.
  void TapNext() { TapAndReload("Popup Win/Content/Button Next"); }
  void TapReplay() { TapAndReload("Popup Lose/Content/Button Replay"); }
  /// Each taps a way out and waits until the hub takes input: on its play button, or after Back on the character
  /// choice.
  void TapHome();
  void TapBack();

  /// How often the analytics back end has had "start", "win" or "lose" for that level in this run.
  int Reports(std::string_view what, int level) const;
  static int Coins();

  Rovat::ModeProfile& profile;

 private:
  void TapAndReload(const Target& button);

  std::string hubButton;
};

}  // namespace rq
