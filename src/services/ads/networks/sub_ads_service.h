#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/tokens/wait_token.h"
#include "services/ads/ads_formats.h"
#include "services/ads/ads_parameters.h"
#include "services/ads/ads_placement.h"

namespace rq::Norvo::AdsSystem {

class AdsService;

/// One network's service of one format, with its placements. It starts with one, named "default".
class SubAdsService {
 public:
  virtual ~SubAdsService() = default;
  SubAdsService(const SubAdsService&) = delete;
  SubAdsService& operator=(const SubAdsService&) = delete;

  /// The network that owns this service.
  AdsService& Network() const { return network; }
  virtual void Describe(Fields& /*fields*/) {}

  const std::vector<AdsPlacement>& GetListPlacement() const { return listPlacement; }
  std::vector<std::string> GetListPlacementName() const;
  /// Refuses, with an error line, a name that is taken.
  virtual bool AddPlacement(const std::string& placementName, const std::string& placementKey);
  /// Answers whether there was one of that name.
  bool RemovePlacement(const std::string& placementName);
  void ClearListPlacement() { listPlacement.clear(); }

  virtual bool IsReady(const std::string& placementName) const = 0;
  bool IsAnyReady() const;

  /// Does nothing where advertisements are not loaded ahead.
  virtual void Load(const std::string& /*placementName*/) {}
  void LoadIfNotReady(const std::string& placementName);
  void LoadAllPlacementNotReady();

 protected:
  SubAdsService(AdsService& network, AdsFormat format) : network(network), format(format) {}

  /// The error line for a name that is taken, up to that name.
  virtual std::string PlacementExistsMessage() const;
  /// The first placement of that name, provided that it has a key; otherwise null.
  const AdsPlacement* FindLoadable(const std::string& placementName) const;
  bool AnyPlacement(const std::function<bool(const std::string& placementName)>& test) const;

  std::vector<AdsPlacement> listPlacement{AdsPlacement()};

 private:
  AdsService& network;
  AdsFormat format;
};

/// The service of a format whose advertisements are loaded ahead and serve one show each.
template <class Format, class... Content>
class PreloadedAdsService : public SubAdsService {
 public:
  using Token = WaitToken<typename Format::ShowResult>;

  virtual Token Show(const std::string& placementName, Content... content, const AdsParameters& parameters) = 0;

 protected:
  explicit PreloadedAdsService(AdsService& network) : SubAdsService(network, Format::kFormat) {}
};

/// The service of a format that stays on screen. A placement is ready while it is not showing.
template <class Format>
class ViewAdsService : public SubAdsService {
 public:
  using Token = WaitToken<typename Format::ShowResult>;

  virtual Token Show(const std::string& placementName, typename Format::Position position, typename Format::Size size,
                     const AdsParameters& parameters) = 0;
  virtual void Hide(const std::string& /*placementName*/) {}
  virtual bool IsShowing(const std::string& /*placementName*/) const { return false; }
  virtual bool IsShowingOrWillShow(const std::string& /*placementName*/) const { return false; }

  void HideAll() {
    for (const std::string& name : GetListPlacementName()) Hide(name);
  }
  bool IsAnyShowing() const { return AnyPlacement(std::bind_front(&ViewAdsService::IsShowing, this)); }
  bool IsAnyShowingOrWillShow() const {
    return AnyPlacement(std::bind_front(&ViewAdsService::IsShowingOrWillShow, this));
  }

 protected:
  explicit ViewAdsService(AdsService& network) : SubAdsService(network, Format::kFormat) {}
};

using InterstitialAdsService = InterstitialFormat::Service;
using RewardedAdsService = RewardedFormat::Service;
using AppOpenAdsService = AppOpenFormat::Service;
using NativeAdsService = NativeFormat::Service;
using BannerAdsService = BannerFormat::Service;
using MRecAdsService = MRecFormat::Service;

}  // namespace rq::Norvo::AdsSystem
