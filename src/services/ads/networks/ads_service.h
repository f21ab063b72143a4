#pragma once

#include <array>
#include <memory>

#include "engine/scene/component.h"
#include "services/ads/networks/sub_ads_service.h"

namespace rq::Norvo::AdsSystem {

/// One ad network. It has a service for each format; those of the formats that it lacks are never ready.
class AdsService : public Component {
 public:
  const std::string& ServiceId() const { return serviceId; }

  /// Starts the network. The token's result tells whether it is usable; it is false when starting throws.
  WaitToken<bool> Initialize();

  InterstitialAdsService& Interstitial() const { return Of<InterstitialFormat>(); }
  RewardedAdsService& Rewarded() const { return Of<RewardedFormat>(); }
  BannerAdsService& Banner() const { return Of<BannerFormat>(); }
  AppOpenAdsService& AppOpen() const { return Of<AppOpenFormat>(); }
  NativeAdsService& Native() const { return Of<NativeFormat>(); }
  MRecAdsService& MRec() const { return Of<MRecFormat>(); }

  SubAdsService& Of(AdsFormat format) const { return *services[static_cast<std::size_t>(format)]; }
  template <class Format>
  typename Format::Service& Of() const {
    return static_cast<typename Format::Service&>(Of(Format::kFormat));
  }

  void Describe(Fields& fields) override;

 protected:
  explicit AdsService(std::string serviceId);

  virtual WaitToken<bool> ExecuteInitialize() = 0;

  /// Serves `Format` with a new `Service`. For use in the constructor.
  template <class Format, std::derived_from<typename Format::Service> Service, class... Arguments>
  void Serve(Arguments&&... arguments) {
    services[static_cast<std::size_t>(Format::kFormat)] =
        std::make_unique<Service>(std::forward<Arguments>(arguments)...);
  }

 private:
  std::string serviceId;
  std::array<std::unique_ptr<SubAdsService>, kAdsFormatCount> services;
};

namespace AdsErrorLogger {

/// Hears of calls on a format that a network lacks. It is silent, since asking every network for everything is normal.
inline void NotSupportAdsFormat(std::string_view /*adsServiceId*/, AdsFormat /*adsFormat*/) {}

}  // namespace AdsErrorLogger
}  // namespace rq::Norvo::AdsSystem
