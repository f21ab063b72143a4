/*
 * Mirrors the game's state into analytics user properties. Each setter reads a current value from
 * the config, the money system, the open-game counters or the event history, and gives it to its
 * UserProperty, which sends it through AnalyticsManager if it differs from the last accepted one.
 * While the manager is not ready nothing is accepted, so a later refresh tries again.
 */
#include "services/analytics/analytics_set_user_property.h"

#include <cmath>

#include "base/errors.h"
#include "base/immortal.h"
#include "economy/money/money_di.h"
#include "economy/player/open_game_di.h"
#include "economy/player/ue_history.h"
#include "services/analytics/user_property.h"
#include "services/remoteconfig/game_config_library.h"

namespace rq::AnalyticsSetUserProperty {
namespace {

using Norvo::AnalyticsSystem::UserProperty;
using namespace DataSystem::Money;
using namespace DataSystem::OpenGame;
using namespace Norvo::UserEventHistorySystem;

struct Properties {
  // A starting value that differs from a normal reading, so that the first one is sent even when
  // it is 0.
  static constexpr int kUnset = -999;

  UserProperty<std::string> gameConfigId{"game_config_id", "not_define"};
  UserProperty<int> numberOfTimeOpenGame{"session_count", kUnset};
  UserProperty<int> numberOfDayOpenGame{"login_day_count", kUnset};
  UserProperty<int> coin{"coin", kUnset};
  UserProperty<int> coinConsumed{"coin_consumed", kUnset};
  UserProperty<int> totalCoin{"total_coin", kUnset};
  UserProperty<int> gem{"gem", kUnset};
  UserProperty<int> gemConsumed{"gem_consumed", kUnset};
  UserProperty<int> totalGem{"total_gem", kUnset};
  UserProperty<int> totalRewardAdsWatched{"rewarded_watched", kUnset};
  UserProperty<int> totalInterstitialAdsWatched{"inter_watched", kUnset};
};

// All setters share this one instance; the last accepted values must outlive a call for the
// comparison to work.
Properties& All() { return Immortal<Properties>(); }

int Total(std::string_view eventName) {
  const float total = UEHistory::GetTotalAmount(eventName);
  // 0x1p31F is 2147483648, the first value past the int range. The negated test also catches NaN,
  // and it must precede the cast, which is undefined out of range. In range the fraction is cut:
  // 12.9 gives 12.
  if (!(std::abs(total) < 0x1p31F)) throw OverflowError(fmt::format("The total of {} is beyond 32 bits", eventName));
  return static_cast<int>(total);
}

}  // namespace

void SetAll() {
  // One guard surrounds all setters, so their order counts: if SetTotalCoin throws, the coin
  // values before it are already handled, but the gem and advertisement ones wait for another
  // refresh.
  Log::Guard([] {
    SetGameConfigId();
    SetSoLanVaSoNgayMoGame();
    SetCoin();
    SetCoinConsumed();
    SetTotalCoin();
    SetGem();
    SetGemConsumed();
    SetTotalGem();
    SetTotalRewardAdsWatched();
    SetTotalInterstitialAdsWatched();
  });
}

void SetGameConfigId() { All().gameConfigId.SetIfChanged(GameConfigLibrary::GameConfigId()); }

void SetSoLanVaSoNgayMoGame() {
  All().numberOfTimeOpenGame.SetIfChanged(OpenGameDI::NumberOfTimeOpenGame());
  All().numberOfDayOpenGame.SetIfChanged(OpenGameDI::NumberOfDayOpenGame());
}

void SetCoin() { All().coin.SetIfChanged(MoneyDI::Coin().Amount().ToInt()); }

// Consumed and total amounts come from the event history, not from the balance that SetCoin reads.
void SetCoinConsumed() { All().coinConsumed.SetIfChanged(Total(UEHLibrary::minus_coin)); }

void SetTotalCoin() { All().totalCoin.SetIfChanged(Total(UEHLibrary::plus_coin)); }

void SetGem() { All().gem.SetIfChanged(MoneyDI::Gem().Amount().ToInt()); }

void SetGemConsumed() { All().gemConsumed.SetIfChanged(Total(UEHLibrary::minus_gem)); }

void SetTotalGem() { All().totalGem.SetIfChanged(Total(UEHLibrary::plus_gem)); }

void SetTotalRewardAdsWatched() { All().totalRewardAdsWatched.SetIfChanged(Total(UEHLibrary::watch_rewarded_ads)); }

void SetTotalInterstitialAdsWatched() {
  All().totalInterstitialAdsWatched.SetIfChanged(Total(UEHLibrary::watch_inter_ads));
}

}  // namespace rq::AnalyticsSetUserProperty
