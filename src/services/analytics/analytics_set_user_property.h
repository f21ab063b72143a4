#pragma once

/// The user properties that go with the game's events. Each setter sends only what has changed, and throws
/// `OverflowError` for an amount beyond 32 bits.
namespace rq::AnalyticsSetUserProperty {

/// Refreshes them all. A failure is logged and skips the rest.
void SetAll();

void SetGameConfigId();
/// The number of app starts, and of days with one.
void SetSoLanVaSoNgayMoGame();
void SetCoin();
void SetCoinConsumed();
void SetTotalCoin();
void SetGem();
void SetGemConsumed();
void SetTotalGem();
void SetTotalRewardAdsWatched();
void SetTotalInterstitialAdsWatched();

}  // namespace rq::AnalyticsSetUserProperty
