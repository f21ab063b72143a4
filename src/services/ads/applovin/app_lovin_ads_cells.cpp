/*
 * Turns the SDK's reports into the state changes of one advertisement cell, and the game's formats
 * and positions into the SDK's. Loading subscribes a cell to its whole format; `OnReport` then
 * keeps the reports of its own ad unit and calls the base cell's setters.
 */
#include "services/ads/applovin/app_lovin_ads_cells.h"

#include "base/log.h"

namespace rq::Norvo::AdsSystem::AdsServices::AppLovin {
namespace {

MaxSdk::Position PositionNamed(const std::string& name, AdsFormat format) {
  const auto position = ParseEnum<MaxSdk::Position>(name);
  // The lookup goes by name, so an enumerator added to a position enum needs a namesake in
  // `MaxSdk::Position` or ends up here.
  if (!position) Log::Error("Not code for {} position: {}", WordFor(format), name);
  return position.value_or(MaxSdk::Position::BottomCenter);
}

}  // namespace

template <class Cell>
MaxSdk::Format AppLovinAdsCell<Cell>::SdkFormat() const {
  // `value()` throws `std::bad_optional_access` for a format without a namesake in the SDK's enum.
  return ParseEnum<MaxSdk::Format>(EnumName(this->format)).value();
}

template <class Cell>
void AppLovinAdsCell<Cell>::ExecuteLoad() {
  // The subscription must be in place before the request, or a report that came at once would be
  // lost. Loading again replaces the earlier subscription.
  subscription =
      MaxSdk::Instance().Listen(SdkFormat(), this->WhileAlive(std::bind_front(&AppLovinAdsCell::OnReport, this)));
  RequestAd();
}

template <class Cell>
void AppLovinAdsCell<Cell>::OnReport(const MaxSdk::Report& report) {
  if (report.adUnitId != AdUnitId()) return;
  using enum MaxSdk::Event;
  const auto& [code, message] = report.error;
  if (report.event == Loaded) this->SetAdsLoaded();
  if (report.event == LoadFailed) this->SetAdsLoadFailed(code, message);
  // `Expanded` and `Collapsed` are treated just like `Displayed` and `Hidden`.
  if (report.event == Displayed || report.event == Expanded) this->NotifyAdsDisplayed();
  if (report.event == Hidden || report.event == Collapsed) this->SetAdsClosed();
  // Checked at compile time, so a view cell needs no `SetAdsDisplayFailed`; it ignores the event.
  if constexpr (std::derived_from<Cell, FullScreenAdsCell>) {
    if (report.event == DisplayFailed) this->SetAdsDisplayFailed(code, message);
  }
  if constexpr (std::derived_from<Cell, RewardedAdsCell>) {
    // The reward and the closing arrive as separate reports, so this only records the reward and
    // does not end the show.
    if (report.event == ReceivedReward) this->SetEarnedReward();
  }
}

// The members are defined in this source file, so each base cell in use needs its instantiation
// here. `FullScreenAdsCell` covers both interstitials and app-open advertisements.
template class AppLovinAdsCell<FullScreenAdsCell>;
template class AppLovinAdsCell<RewardedAdsCell>;
template class AppLovinAdsCell<ViewAdsCell>;

OnAdsPaidData AppLovin_OnAdsPaidData_Generator::Generator(const MaxSdk::Report& report) {
  return {.adsServiceId = "applovin",
          .adsServiceName = "AppLovin",
          .adsNetworkName = report.networkName,
          .adsUnit = report.adUnitId,
          .adsFormat = report.adFormat,
          .revenue = report.revenue,
          .currency = "USD"};
}

MaxSdk::Position ConvertPosition(BannerPosition position) {
  // `Top` and `Bottom` have other names in the SDK and are mapped by hand; a corner such as
  // `TopLeft` is looked up by its own name.
  if (position == BannerPosition::Top) return MaxSdk::Position::TopCenter;
  if (position == BannerPosition::Bottom) return MaxSdk::Position::BottomCenter;
  return PositionNamed(EnumName(position), AdsFormat::Banner);
}

MaxSdk::Position ConvertPosition(MRecPosition position) { return PositionNamed(EnumName(position), AdsFormat::MRec); }

}  // namespace rq::Norvo::AdsSystem::AdsServices::AppLovin
