#pragma once

#include <map>
#include <memory>

#include "engine/scene/timeline.h"
#include "services/ads/cells/ads_cell.h"
#include "services/ads/cells/view_ads_cell.h"
#include "services/ads/networks/pending_show.h"
#include "services/ads/networks/sub_ads_service.h"

namespace rq::Norvo::AdsSystem {

/// A service whose placements are editor data and which keeps at most one cell for each.
template <class Service, class Cell>
class CellKeeper : public Service {
 public:
  explicit CellKeeper(AdsService& network) : Service(network) {}

  void Describe(Fields& fields) override;

 protected:
  std::shared_ptr<Cell> FindCell(const std::string& placementName) const;
  bool HasCellIn(const std::string& placementName, AdsCellStatus status) const;
  /// Forgets and destroys the placement's cell.
  void DropCell(const std::string& placementName);

  std::map<std::string, std::shared_ptr<Cell>> dictAdsCell;

 private:
  std::vector<AdsPlacement> listPlacementIos{AdsPlacement()};  ///< Kept for such a build; this one never reads it.
};

/// All of a loaded-ahead format's service but the making of a cell. A cell is dropped after its one show.
template <class Format, class... Content>
class PreloadedAdsServiceQuickStart : public CellKeeper<typename Format::Service, typename Format::Cell> {
 public:
  using Cell = typename Format::Cell;
  using typename Format::Service::Token;
  using CellKeeper<typename Format::Service, Cell>::CellKeeper;

  bool IsReady(const std::string& placementName) const final;
  /// Replaces a cell that has failed, and leaves any other alone. A placement without a key never loads.
  void Load(const std::string& placementName) final;
  Token Show(const std::string& placementName, Content... content, const AdsParameters& parameters) final;

 protected:
  virtual std::shared_ptr<Cell> CreateAdsCell(const AdsPlacement& placement) = 0;

 private:
  Timeline ShowTimeline(std::shared_ptr<Cell> cell, PendingShow<typename Format::ShowResult> show, Content... content);
};

/// All of a view format's service but the making of a cell. A cell is kept until it fails.
template <class Format>
class ViewAdsServiceQuickStart : public CellKeeper<ViewAdsService<Format>, ViewAdsCell> {
 public:
  using Position = typename Format::Position;
  using Size = typename Format::Size;
  using typename ViewAdsService<Format>::Token;
  using CellKeeper<ViewAdsService<Format>, ViewAdsCell>::CellKeeper;

  bool IsReady(const std::string& placementName) const final { return !IsShowing(placementName); }
  bool IsShowing(const std::string& placementName) const final;
  bool IsShowingOrWillShow(const std::string& placementName) const final;
  Token Show(const std::string& placementName, Position position, Size size, const AdsParameters& parameters) final;
  void Hide(const std::string& placementName) final;

 protected:
  virtual std::shared_ptr<ViewAdsCell> CreateAdsCell(const AdsPlacement& placement, Position position, Size size) = 0;

 private:
  using ShowResult = typename Format::ShowResult;

  static Timeline LoadTimeline(std::shared_ptr<ViewAdsCell> cell, PendingShow<ShowResult> show);
};

using InterstitialAdsServiceQuickStart = PreloadedAdsServiceQuickStart<InterstitialFormat>;
using RewardedAdsServiceQuickStart = PreloadedAdsServiceQuickStart<RewardedFormat>;
using AppOpenAdsServiceQuickStart = PreloadedAdsServiceQuickStart<AppOpenFormat>;
using NativeAdsServiceQuickStart = PreloadedAdsServiceQuickStart<NativeFormat, NativeLayoutPtr>;
using BannerAdsServiceQuickStart = ViewAdsServiceQuickStart<BannerFormat>;
using MRecAdsServiceQuickStart = ViewAdsServiceQuickStart<MRecFormat>;

}  // namespace rq::Norvo::AdsSystem
