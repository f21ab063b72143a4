#pragma once

#include "core/tokens/wait_token.h"
#include "services/ads/managers/sub_ads_manager.h"

namespace rq::Norvo::AdsSystem {

/// The show pipeline, the same for every format: is another advertisement in the way, do the conditions allow one, is
/// one ready; then the network shows it. A refusal is no error but a token that has already finished.
template <class Format>
class FormatAdsManager : public SubAdsManager {
 public:
  using ShowResult = typename Format::ShowResult;
  using Token = WaitToken<ShowResult>;

  const AdsPhaseEvents<Format>& PhaseEvents() const { return phaseEvents; }

 protected:
  using ValidateResult = typename Format::ValidateResult;
  using Service = typename Format::Service;
  /// Asks the chosen network's service to show the chosen placement.
  using NetworkCall = std::function<Token(Service& service, const std::string& placementName)>;

  explicit FormatAdsManager(AdsManager& adsManager) : SubAdsManager(adsManager, Format::kFormat) {}

  Token Request(const std::string& placementName, const AdsParameters& parameters, const NetworkCall& show);

  /// What the log calls the advertisement that keeps this format off the screen; empty when none does.
  virtual std::string_view Obstacle() const { return {}; }
  /// The network is about to be called.
  virtual void OnShowStarting(const AdsReadyData& /*chosen*/) {}
  /// The network's token has finished; `onAfterShow` follows.
  virtual void OnShowEnded(const AdsReadyData& chosen, ShowResult result) = 0;

 private:
  Token Refuse(ValidateResult why, std::string_view message, const AdsParameters& parameters);

  AdsPhaseEvents<Format> phaseEvents;
};

}  // namespace rq::Norvo::AdsSystem
