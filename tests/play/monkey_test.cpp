// A player who taps, drags and pauses at random, while the advertisements fill, fail and hang back. RQ_MONKEY_MINUTES
// and RQ_MONKEY_SEED make longer and other runs.

#include <array>
#include <cstdlib>
#include <random>

#include "economy/money/money_di.h"
#include "engine/gui/button.h"
#include "engine/host/screen.h"
#include "engine/physics/collider_2d.h"
#include "games/rovat/common/mode_profile.h"
#include "games/scene_define.h"
#include "support/play_test.h"

namespace rq {
namespace {

/// The hub's cards that lead to a game.
struct Route {
  const char* character;
  const char* game;
  const char* scene;
};

constexpr Route kRoutes[] = {
    {"Card Rovat", "Card Feeding", SceneDefine::ROVAT_FEEDING},
    {"Card Rovat", "Card Crazy", SceneDefine::ROVAT_CRAZY},
    {"Card Rovat", "Card Jigsaw", SceneDefine::ROVAT_JIGSAW},
    {"Card Quendle", "Card IQ", SceneDefine::QUENDLE_IQ_TEST},
    {"Card Quendle", "Card Trap", SceneDefine::QUENDLE_TRAP},
    {"Card Quendle", "Card Invaders", SceneDefine::QUENDLE_INVADERS},
};

constexpr std::array kLoads{"[Loaded]", "[Loaded]", "[NoFill]", "[12, Loaded]"};
constexpr std::array kShows{"[Displayed, Card, Reward, Paid, Closed]", "[Displayed, Reward, Closed]", "[DisplayFailed]",
                            "[Displayed, Closed]", "[4, Displayed, 9, Reward, Closed]"};

int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::atoi(text) : fallback;
}

bool IsWayOut(const Button& button) {
  return std::ranges::any_of(std::array{"Back", "Home", "Close"},
                             [&](const char* word) { return button.Object().name.find(word) != std::string::npos; });
}

class Monkey : public PlayTest, public testing::WithParamInterface<Route> {
 protected:
  int Roll(size_t sides) { return static_cast<int>(dice() % sides); }

  /// Mostly on something that can be touched, so that the games get played and not just poked.
  Vec2 AnyPoint() {
    const auto things = Scenes::FindAll<Collider2D>();
    if (things.empty() || Roll(3) == 0) return {Roll(Screen::Width()), Roll(Screen::Height())};
    return glm::clamp(PlayDriver::PointOf(things[Roll(things.size())]), Vec2(0), Screen::Size());
  }

  /// Taps one of the buttons that can be pressed now and pass the test, if there is any.
  bool TapAnyButton(const std::function<bool(const Button&)>& test) {
    auto buttons = Scenes::FindAll<Button>();
    std::erase_if(buttons, [&](Ref<Button> button) { return !test(*button) || !PlayDriver::CanTap(button); });
    if (buttons.empty()) return false;
    const Vec2 point = PlayDriver::PointOf(buttons[Roll(buttons.size())]);
    for (int taps = Roll(4) == 0 ? 2 : 1; taps > 0; --taps) {
      player->Press(point);
      player->Release();
    }
    return true;
  }

  void SteerAdvertisements() {
    const auto script = [&](const auto& choices) {
      const auto pick = [&] { return choices[Roll(choices.size())]; };
      return fmt::format("{{Rewarded: {}, Interstitial: {}, AppOpen: {}}}", pick(), pick(), pick());
    };
    Configure(fmt::format("sdk: {{max: {{load: {0}, show: {1}}}, admob: {{load: {0}, show: {1}}}}}", script(kLoads),
                          script(kShows)));
  }

  void Act(int buttonPercent) {
    const int roll = Roll(100);
    if (roll < buttonPercent) {
      const bool mayLeave = Roll(25) == 0;
      TapAnyButton([&](const Button& button) { return mayLeave || !IsWayOut(button); });
    } else if (roll < 45) {
      player->Press(AnyPoint());
      if (Roll(4) != 0) player->Release();
    } else if (roll < 94) {
      player->Release();
      player->Drag(AnyPoint(), AnyPoint(), 0.05 + 0.1 * Roll(4));
    } else if (roll < 97) {
      player->SetPaused(true);
      player->Wait(Roll(3));
      player->SetPaused(false);
    } else {
      SteerAdvertisements();
    }
    player->Wait(0.05 * Roll(6));
  }

  /// Leaves by whatever way out there is, as a player who has had enough.
  void ReturnToHub() {
    player->Release();
    const double deadline = Time::RealNow() + PlayDriver::kPatience;
    // It takes a while to be sure that no curtain or advertisement is still on its way.
    for (int calm = 0; calm < 40; player->Wait(0.5)) {
      ASSERT_LT(Time::RealNow(), deadline) << "Stuck in " << Scenes::ActiveName();
      calm = PlayDriver::CanTap("MainMenuManager.buttonPlay") ? calm + 1 : 0;
      if (calm == 0 && !TapAnyButton(IsWayOut)) TapAnyButton([](const Button&) { return true; });
    }
  }

  void Enter(const Route& route) {
    for (const char* target : {"MainMenuManager.buttonPlay", route.character, route.game}) {
      player->Tap(target);
      player->Wait(0.5);
    }
    TapAnyButton([](const Button& button) { return !IsWayOut(button); });  // A level, where there are any.
    player->UntilScene(route.scene);
  }

  std::mt19937 dice;
};

TEST_P(Monkey, BreaksNothingAndCanAlwaysGoHome) {
  options.seed = FromEnvironment("RQ_MONKEY_SEED", 1);
  dice.seed(options.seed);
  AllowError(" ads show failed: Could not be displayed.");
  LaunchToHub();
  for (auto* mode : {&Rovat::feedingProfile, &Rovat::crazyProfile, &Rovat::jigsawProfile}) {
    for (const int level : {1, 2}) mode->SetLevelCompleted(level);
  }

  for (int left = 60 * FromEnvironment("RQ_MONKEY_MINUTES", 2); left > 0 && !HasFailure();) {
    Enter(GetParam());
    const int seconds = std::min(left, 5 + Roll(120));
    left -= seconds;
    const int buttonPercent = Roll(2) == 0 ? 25 : 1;  // Pressing every boost would keep it from ever losing.
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) {
      Act(buttonPercent);
      ASSERT_GE(DataSystem::Money::MoneyDI::Coin().Amount(), 0);
    }
    ReturnToHub();
    log.Take(Log::Level::Info);
  }
}

INSTANTIATE_TEST_SUITE_P(Games, Monkey, testing::ValuesIn(kRoutes),
                         [](const auto& info) { return std::string(info.param.game).substr(5); });

}  // namespace
}  // namespace rq
