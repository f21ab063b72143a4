#pragma once

#include <concepts>

#include "services/ads/managers/format_ads_manager.h"

namespace rq::Norvo::AdsSystem {

/// What may end a call of `Show`: nothing, parameters, or the texts "where" and "reason".
template <class... Tail>
concept RequestTail = (sizeof...(Tail) <= 1 && (std::same_as<Tail, AdsParameters> && ...)) ||
                      (sizeof...(Tail) == 2 && (std::convertible_to<const Tail&, std::string> && ...));

/// The manager of a format that stays on screen beside the game. A view loads on its first show.
template <class Format>
class ViewAdsManager final : public FormatAdsManager<Format> {
 public:
  using typename FormatAdsManager<Format>::Token;
  using Position = typename Format::Position;
  using Size = typename Format::Size;

  explicit ViewAdsManager(AdsManager& adsManager) : FormatAdsManager<Format>(adsManager) {}

  void Describe(Fields& fields) override;

  /// Shows that placement; any, when the name is blank. A view keeps the position and size of its first show.
  Token Show(const std::string& placementName, Position position, Size size, const AdsParameters& parameters = {});
  Token Show(const std::string& placementName, Position position, Size size, const std::string& where,
             const std::string& reason) {
    return Show(placementName, position, size, Core::ParametersWhereReason::Create(where, reason));
  }

  /// The shorter forms take any placement, the default size, or the default position and size.
  template <class... Tail>
    requires RequestTail<Tail...>
  Token Show(const std::string& placementName, Position position, const Tail&... tail) {
    return Show(placementName, position, defaultSize, tail...);
  }
  template <class... Tail>
    requires RequestTail<Tail...>
  Token Show(const std::string& placementName, const Tail&... tail) {
    return Show(placementName, defaultPosition, tail...);
  }
  template <class... Rest>
  Token Show(Position position, const Rest&... rest) {
    return Show(std::string(), position, rest...);
  }
  Token Show(const AdsParameters& parameters = {}) { return Show(defaultPosition, parameters); }
  Token Show(const std::string& where, const std::string& reason) { return Show(defaultPosition, where, reason); }

  void Hide(const std::string& placementName);
  void HideAll();

  /// The selection under the names that each view format gives it. A view loads only when it is shown, so nothing
  /// passed over is asked to load.
  std::optional<AdsReadyData> SelectBannerReadyOrLoadIfNot(const std::string& placementName = "")
    requires std::same_as<Format, BannerFormat>
  {
    return this->SelectAdsReadyOrLoadIfNot(placementName);
  }
  std::optional<AdsReadyData> SelectMRecReadyOrLoadIfNot(const std::string& placementName = "")
    requires std::same_as<Format, MRecFormat>
  {
    return this->SelectAdsReadyOrLoadIfNot(placementName);
  }

  /// Each answers for all the networks together.
  bool IsShowing(const std::string& placementName) const;
  bool IsShowingOrWillShow(const std::string& placementName) const;
  bool IsAnyShowing() const;
  bool IsAnyShowingOrWillShow() const;

  /// Whether more than one placement may be on screen.
  bool allowMultiple = false;
  Position defaultPosition = Format::kDefaultPosition;
  Size defaultSize = Format::kDefaultSize;

 private:
  std::string_view Obstacle() const override;
  void OnShowStarting(const AdsReadyData& chosen) override;
  void OnShowEnded(const AdsReadyData& chosen, typename Format::ShowResult result) override;

  std::vector<ViewAdsService<Format>*> ViewServices() const;

  std::string singlePlacementNameShowing;
};

using BannerAdsManager = ViewAdsManager<BannerFormat>;
using MRecAdsManager = ViewAdsManager<MRecFormat>;

}  // namespace rq::Norvo::AdsSystem
