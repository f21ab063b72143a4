#pragma once

#include <string_view>

#include "games/rovat/common/mode_profile.h"
#include "support/play_test.h"

namespace rq {

/// What the plays of Rovat's three games share: the way in from the hub, the result windows and the ways out.
class RovatPlay : public PlayTest {
 protected:
  static constexpr const char* kClaim = "Button Multi Reward By Ads";
  /// Settings under which no rewarded advertisement is watched to its end.
  static constexpr const char* kAdsFail =
      "sdk: {max: {show: {Rewarded: [DisplayFailed]}}, admob: {show: {Rewarded: [Closed]}}}";

  /// `hubButton` is the mode's field of the hub's game choice, such as "buttonRovatCrazy".
  RovatPlay(Rovat::ModeProfile& profile, std::string hubButton) : profile(profile), hubButton(std::move(hubButton)) {}

  /// From the hub, with or without its character choice open, to the mode's level window.
  void OpenLevelChoice();
  /// On through that window, until the level's scene is there. The curtain is still closed.
  void EnterLevel(int level);
  /// Launches, marks the levels before `level` as completed, and enters it.
  void LaunchToLevel(int level);

  void UntilState(std::string_view state);
  /// Taps an advertisement's button and waits until the HUD or the window takes input again.
  void WatchAd(const char* button, const char* thenPressable);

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
  /// The coins that the win window shows for an advertisement.
  static std::string Offer() { return PlayDriver::TextOf(*Find("Text Coin Reward")); }

  Rovat::ModeProfile& profile;

 private:
  void TapAndReload(const Target& button);

  std::string hubButton;
};

}  // namespace rq
