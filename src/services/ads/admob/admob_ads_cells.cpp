/*
 * Connects the ads cells to the AdMob SDK. A full-screen cell asks for an ad, keeps the one that
 * arrives and forwards its events to the base cell, while a banner cell creates a view whose
 * listener does the same. Callbacks into a cell are wrapped in WhileAlive, since the SDK may
 * answer after the cell is gone. Payments of both kinds become records through Generate.
 */
#include "services/ads/admob/admob_ads_cells.h"

#include <algorithm>
#include <cctype>

#include "base/log.h"
#include "engine/host/screen.h"
#include "services/ads/ads_utility.h"

namespace rq::Norvo::AdsSystem::AdsServices::Admob {

using Admob_OnAdsPaidData_Generator::Generate;

template <class Cell>
void AdmobFullScreenAdsCell<Cell>::ExecuteLoad() {
  AdMobSdk& sdk = AdMobSdk::Instance();
  const std::string& unit = this->Placement().key;
  const auto done = this->WhileAlive(std::bind_front(&AdmobFullScreenAdsCell::OnLoadEnded, this));
  switch (this->format) {
    case AdsFormat::Rewarded:
      return sdk.LoadRewarded(unit, done);
    case AdsFormat::AppOpen:
      // The flag is worked out when the load starts, and a square screen counts as upright.
      return sdk.LoadAppOpen(unit, Screen::Height() >= Screen::Width(), done);
    default:
      return sdk.LoadInterstitial(unit, done);
  }
}

template <class Cell>
void AdmobFullScreenAdsCell<Cell>::OnLoadEnded(const std::shared_ptr<AdMobSdk::Ad>& loaded,
                                               const std::optional<AdError>& error) {
  if (error) return this->SetAdsLoadFailed(error->code, error->message);
  // An empty answer still has to end the load, so it is reported as a failure without a code.
  if (!loaded) return this->SetAdsLoadFailed(std::nullopt, "Neither an ad nor an error");

  loaded->SetListener({
      .opened = this->WhileAlive([this] { this->NotifyAdsDisplayed(); }),
      .failedToShow =
          this->WhileAlive([this](const AdError& why) { this->SetAdsDisplayFailed(why.code, why.message); }),
      .closed = this->WhileAlive([this] { this->SetAdsClosed(); }),
      .paid = this->WhileAlive([this](const AdMobSdk::Payment& payment) {
        this->EmitPaid(Generate(this->format, this->Placement().key, payment));
      }),
  });
  // A second answer must not replace the advertisement that may be on screen by now.
  if (const std::scoped_lock lock(mutex); !ad) ad = loaded;
  // The lock ended with the if statement above. Holding it here would deadlock if a reaction to
  // the load came back to Ad(), as the mutex is not recursive.
  this->SetAdsLoaded();
}

template <class Cell>
void AdmobFullScreenAdsCell<Cell>::ExecuteShow() {
  // Chosen at compile time, so the other cell type need not have SetEarnedReward.
  if constexpr (std::is_same_v<Cell, RewardedAdsCell>) {
    Ad()->Show(this->WhileAlive([this] { this->SetEarnedReward(); }));
  } else {
    Ad()->Show(nullptr);
  }
}

template <class Cell>
void AdmobFullScreenAdsCell<Cell>::ExecuteDestroy() {
  if (const auto loaded = Ad()) {
    // The lambda owns a share of the ad, which therefore survives until the delayed call even when
    // the cell does not.
    AdsUtility::CallDelay_DestroyAdsCell(AdsConst::delayTimeDestroyAdsCell, [loaded] { loaded->Destroy(); });
  }
}

template <class Cell>
std::shared_ptr<AdMobSdk::Ad> AdmobFullScreenAdsCell<Cell>::Ad() {
  const std::scoped_lock lock(mutex);
  return ad;
}

// The member definitions are visible only in this file, so a further cell type must be
// instantiated here or its users will not link.
template class AdmobFullScreenAdsCell<FullScreenAdsCell>;
template class AdmobFullScreenAdsCell<RewardedAdsCell>;

void AdmobBannerAdsCell::ExecuteLoad() {
  AdMobSdk::Listener listener{
      .loaded = WhileAlive([this] { SetAdsLoaded(); }),
      .loadFailed = WhileAlive([this](const AdError& why) { SetAdsLoadFailed(why.code, why.message); }),
      .opened = WhileAlive([this] {
        Log::Info("1234 Admob Banner Opened");
        NotifyAdsDisplayed();
      }),
      .closed = WhileAlive([this] {
        Log::Info("1234 Admob Banner Closed");
        SetAdsClosed();
      }),
      .paid = WhileAlive([this](const AdMobSdk::Payment& paid) { EmitPaid(Generate(format, Placement().key, paid)); }),
  };
  // The two enums are matched by member name, not by value; a position that the SDK does not name
  // falls back to Bottom.
  const auto sdkPosition = ParseEnum<AdMobSdk::Position>(EnumName(position)).value_or(AdMobSdk::Position::Bottom);
  view = AdMobSdk::Instance().CreateBanner(Placement().key, {size.isSmartBanner, size.width, size.height}, sdkPosition,
                                           std::move(listener));
  // Comes after the assignment, so that a listener called during the load already finds the view
  // set.
  view->Load();
}

void AdmobBannerAdsCell::ExecuteDestroy() {
  if (view) view->Destroy();
}

namespace Admob_OnAdsPaidData_Generator {

OnAdsPaidData Generate(AdsFormat adFormat, const std::string& adUnit, const AdMobSdk::Payment& payment) {
  // Revenue arrives in millionths: 2500 micros become 0.0025 of the currency.
  return {.adsServiceId = "admob",
          .adsServiceName = "Admob",
          .adsNetworkName = GetAdSourceNameFromAdapterClassName(payment.adapterClassName),
          .adsUnit = adUnit,
          .adsFormat = AdsFormatToString(adFormat),
          .revenue = static_cast<double>(payment.micros) / 1e6,
          .currency = payment.currency};
}

std::string AdsFormatToString(AdsFormat format) {
  if (format == AdsFormat::Interstitial) return "INTER";
  std::string name = EnumName(format);
  // The unsigned parameter matters, because toupper is undefined for negative values.
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::toupper(letter); });
  return name;
}

std::string GetAdSourceNameFromAdapterClassName(const std::string& className) {
  constexpr std::string_view kAdapter = "Adapter";
  // Without a dot, rfind gives npos and adding 1 wraps to 0, which keeps the whole name.
  std::string name = className.substr(className.rfind('.') + 1);
  // Removes every occurrence: "FooAdapterBarAdapter" loses the one at 3, then the one at 6,
  // leaving "FooBar". The search resumes at the same index because the erasure moved the rest
  // there.
  for (auto at = name.find(kAdapter); at != std::string::npos; at = name.find(kAdapter, at)) {
    name.erase(at, kAdapter.size());
  }
  return name;
}

}  // namespace Admob_OnAdsPaidData_Generator
}  // namespace rq::Norvo::AdsSystem::AdsServices::Admob
