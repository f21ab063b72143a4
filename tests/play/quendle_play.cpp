/*
 * Leads a scripted player from the hub into a game, through its win and lose popups and home
 * again. Most steps tap a button and then wait for the scene, popup or button it leads to, so a
 * test can go on at once. Rewards are measured as the difference in coins around a tap, and a new
 * round is recognised by the end of the old one's `RoundFrame`.
 */
#include "quendle_play.h"

#include <array>

#include "core/events/event_dispatcher.h"
#include "core/events/event_key.h"
#include "economy/money/money_di.h"
#include "engine/render/rich_text.h"
#include "engine/scene/scenes.h"
#include "games/quendle/common/round_frame.h"
#include "games/scene_define.h"

namespace rq {
namespace {

using DataSystem::Money::MoneyDI::Coin;

constexpr char kQuendleButton[] = "PopupSelectPlayer.buttonCharacterQuendle";

struct Entrance {
  const char* button;
  const char* scene;
};

/// In the order of `QuendleGameType`.
constexpr std::array<Entrance, 3> kEntrances{{
    {"PopupSelectQuendlesMiniGame.buttonQuendleIQ", SceneDefine::QUENDLE_IQ_TEST},
    {"PopupSelectQuendlesMiniGame.buttonQuendleTrap", SceneDefine::QUENDLE_TRAP},
    {"PopupSelectQuendlesMiniGame.buttonQuendleInvaders", SceneDefine::QUENDLE_INVADERS},
}};

}  // namespace

void QuendlePlay::Enter(Quendle::QuendleGameType mode) {
  LaunchToHub();
  player->Tap("MainMenuManager.buttonPlay");
  EnterFromCharacterChoice(mode);
}

void QuendlePlay::EnterFromCharacterChoice(Quendle::QuendleGameType mode) {
  // The enum's value is the index; `at` throws for a value outside the table instead of reading
  // past it.
  const Entrance& entrance = kEntrances.at(static_cast<size_t>(mode));
  player->Tap(kQuendleButton);
  player->Tap(entrance.button);
  player->UntilScene(entrance.scene);
}

void QuendlePlay::SetRewardedAd(std::string_view steps) {
  // `{0}` puts the same steps under both `max` and `admob`, so the outcome does not depend on
  // which of them shows the advertisement. The doubled braces come out single.
  Configure(fmt::format("sdk: {{max: {{show: {{Rewarded: {0}}}}}, admob: {{show: {{Rewarded: {0}}}}}}}", steps));
}

void QuendlePlay::LookAfter(double seconds, std::string_view name) {
  player->Wait(seconds);
  Look(name);
}

int QuendlePlay::ClaimPlain() {
  // Has to be read before the tap, or coins that arrive at once would be missing from the
  // difference.
  const int before = Coins();
  player->Tap("PopupWinQuendleClone.buttonNoThanks");
  player->UntilVisible("PopupWinQuendleClone.buttonNext");
  return Coins() - before;
}

int QuendlePlay::ClaimMultiplied() {
  const int before = Coins();
  player->Tap("PopupWinQuendleClone.buttonMultiRewardByAds");
  player->UntilVisible("PopupWinQuendleClone.buttonNext");
  return Coins() - before;
}

void QuendlePlay::Next() { TapAndReload("PopupWinQuendleClone.buttonNext"); }

void QuendlePlay::Revive() { TapAndReload("PopupLoseQuendleClone.buttonAdsRevive"); }

void QuendlePlay::Replay() {
  player->Tap("PopupLoseQuendleClone.buttonNothanks");
  TapAndReload("PopupLoseQuendleClone.buttonReplay");
}

void QuendlePlay::GoHome(const Target& button) {
  player->Tap(button);
  player->UntilScene(SceneDefine::MAIN_MENU);
  // The scene can be there before its buttons take input, so a tap right after `UntilScene` could
  // come too early.
  player->Until("the hub takes input", [] { return PlayDriver::CanTap(kQuendleButton); }, 10);
}

int QuendlePlay::Coins() { return Coin().Amount().ToInt(); }

void QuendlePlay::GiveCoins(int amount) {
  Coin().Plus(amount);
  // Sent after the amount has changed, so that a listener that reads it finds the new sum.
  EventDispatcher::Dispatch(EventKey::OnCoinChange);
}

std::string QuendlePlay::Read(const Target& target) {
  const auto objects = target.ActiveObjects();
  // No match gives an empty text, not a failure, so a test can also poll for a text that is yet to
  // appear.
  return objects.empty() ? "" : RichText::Plain(PlayDriver::TextOf(*objects.front()));
}

void QuendlePlay::TapAndReload(const Target& button) {
  // Taken before the tap, since a later search could find the new round. The reference turns false
  // when its object is destroyed; with no round to begin with, the wait would end at once.
  const auto round = Scenes::Find<Quendle::RoundFrame>();
  player->Tap(button);
  player->Until("the scene is loaded again", [&] { return !round; }, 20);
}

}  // namespace rq
