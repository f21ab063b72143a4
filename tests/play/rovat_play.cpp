/*
 * Plays the way into a level, its result windows and the ways out, the same for each mode:
 * `profile` supplies the window, scene and analytics names, and `hubButton` the button to choose.
 * Results are checked against both the saved profile and the analytics lines in the log.
 */
#include "play/rovat_play.h"

#include "base/enum_names.h"
#include "economy/money/money_di.h"
#include "games/rovat/common/mode_base.h"

namespace rq {
namespace {

constexpr const char* kPlayButton = "MainMenuManager.buttonPlay";
constexpr const char* kRovatButton = "PopupSelectPlayer.buttonCharacterRovat";

}  // namespace

void RovatPlay::OpenLevelChoice() {
  // With the character choice already open, as after `TapBack`, the play button is skipped.
  if (!PlayDriver::IsVisible(kRovatButton)) player->Tap(kPlayButton);
  player->Tap(kRovatButton);
  player->Tap("PopupSelectRovatMiniGame." + hubButton);
  player->UntilVisible(profile.levelWindowName);
  player->Wait(0.5);
}

void RovatPlay::EnterLevel(int level) {
  OpenLevelChoice();
  player->Tap(fmt::format("{}/Content/Panel/Level {}", profile.levelWindowName, level));
  player->UntilScene(profile.sceneName);
}

void RovatPlay::LaunchToLevel(int level) {
  LaunchToHub();
  // For level 3 this completes 1 and 2; for level 1 it does nothing.
  for (int earlier = 1; earlier < level; ++earlier) profile.SetLevelCompleted(earlier);
  EnterLevel(level);
}

void RovatPlay::UntilState(std::string_view state) {
  // Looked up once and then dereferenced on each check, so the level's scene must be there already
  // and must not be reloaded during the wait.
  const auto mode = Scenes::Find<Rovat::ModeBase>();
  player->Until(state, [&] { return mode->CurrentStateName() == state; }, 60);
}

void RovatPlay::WatchAd(const char* button, const char* thenPressable) {
  player->Tap(button);
  // Just after the tap `thenPressable` may still take input, and the wait below would end before
  // the advertisement had begun.
  Wait(0.1);
  player->Until("the advertisement's end", [&] { return PlayDriver::CanTap(thenPressable); }, 20);
  Wait(0.1);
}

void RovatPlay::ExpectWin(int level) {
  player->Until("the win window", [] { return PlayDriver::CanTap("Popup Win/Content/Button Next"); }, 30);
  player->Wait(0.5);
  EXPECT_TRUE(profile.IsLevelCompleted(level));
  // The count covers the whole log, so a second win of the same level in one run would fail here.
  // `ExpectLoss` asks for at least one, as a level can be lost again after a replay.
  EXPECT_EQ(Reports("win", level), 1);
}

void RovatPlay::ExpectLoss(int level) {
  player->Until("the lose window", [] { return PlayDriver::CanTap("Popup Lose/Content/Button Replay"); }, 60);
  EXPECT_GE(Reports("lose", level), 1);
}

void RovatPlay::TapHome() {
  player->Tap("Content/Button Home");
  player->Until("the hub", [] { return PlayDriver::CanTap(kPlayButton); }, 30);
}

void RovatPlay::TapBack() {
  player->Tap("Button Back");
  player->Until("the character choice", [] { return PlayDriver::CanTap(kRovatButton); }, 30);
}

int RovatPlay::Reports(std::string_view what, int level) const {
  // The level is padded to three digits: 7 is searched for as "007".
  return log.Count(fmt::format("[Firebase] event {}_{} level=\"{:03}\"", what, EnumName(profile.miniGameId), level));
}

int RovatPlay::Coins() { return DataSystem::Money::MoneyDI::Coin().Amount().ToInt(); }

void RovatPlay::TapAndReload(const Target& button) {
  // The scene's name is the same before and after, so the reload is told by the old mode object's
  // end.
  const Ref<Rovat::ModeBase> before = Scenes::Find<Rovat::ModeBase>();
  player->Tap(button);
  player->Until("the scene to be loaded again", [&] { return !before; }, 30);
  player->Wait(0.1);
  EXPECT_EQ(Scenes::ActiveName(), profile.sceneName);
}

}  // namespace rq
