#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "games/quendle/common/quendle_enums.h"
#include "support/play_test.h"

namespace rq {

/// A player who knows the way into Quendle's games, and through their popups.
class QuendlePlay : public PlayTest {
 protected:
  /// From launch to the first frame of the mode's scene.
  void Enter(Quendle::QuendleGameType mode);
  /// The same from the hub's choice of character, to which every way home leads.
  void EnterFromCharacterChoice(Quendle::QuendleGameType mode);

  /// Rewarded advertisements from now on run that way.
  void SetRewardedAd(std::string_view steps);
  void LookAfter(double seconds, std::string_view name);

  /// Each waits for the win popup, takes its coins and answers how many came.
  int ClaimPlain();
  int ClaimMultiplied();

  /// Each waits for its popup, and then for the first frame of the new round.
  void Next();
  void Revive();
  void Replay();

  /// Leaves by that button, and waits until the choice of character takes input.
  void GoHome(const Target& button = "HUD/Safe Area/Button Back");

  static int Coins();
  static void GiveCoins(int amount);
  /// What the text of the first active object that fits says, without its tags.
  static std::string Read(const Target& target);

 private:
  void TapAndReload(const Target& button);
};

/// Screen sizes of 9:16, 3:4 and 9:21.
inline const auto kScreenShapes = testing::Values(std::pair{540, 960}, std::pair{720, 960}, std::pair{540, 1260});

/// `Play` on the screen whose size is the test's parameter.
template <class Play>
class OnScreen : public Play, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  OnScreen() { std::tie(this->options.width, this->options.height) = GetParam(); }
};

}  // namespace rq
