/*
 * Takes a show request through its checks, calls the network and reports both phases. A refusal
 * and a real show give the same pair of events, `onAfterValidate` and, once the show has ended,
 * `onAfterShow`; both also return a token, so callers need no separate path for refusals. The
 * steps adapt to a format at compile time, by the values its `ValidateResult` has.
 */
#include "services/ads/managers/format_ads_manager.h"

#include "services/ads/ads_manager.h"
#include "services/ads/networks/ads_service.h"

namespace rq::Norvo::AdsSystem {

template <class Format>
auto FormatAdsManager<Format>::Request(const std::string& placementName, const AdsParameters& parameters,
                                       const NetworkCall& show) -> Token {
  if constexpr (requires { ValidateResult::Pending; }) {
    if (const std::string_view obstacle = Obstacle(); !obstacle.empty()) {
      return Refuse(ValidateResult::Pending, fmt::format("Another {} is showing", obstacle), parameters);
    }
  }
  if (!IsEnoughConditionShow()) {
    const std::string message = fmt::format("Not enough condition to show {}", WordFor(Format::kFormat));
    return Refuse(ValidateResult::NotEnoughCondition, message, parameters);
  }
  const std::optional<AdsReadyData> chosen = SelectAdsReadyOrLoadIfNot(placementName);
  if (!chosen) return Refuse(ValidateResult::NoAdsServiceReady, "No ads ready", parameters);

  const std::string serviceId = chosen->AdsServiceId();
  const auto announce = [&](ValidateResult result) {
    phaseEvents.onAfterValidate.Emit({{parameters}, result, serviceId, chosen->placementName});
  };
  // A token without a result counts as a failed show.
  const auto resultOf = [](const Token& token) { return token.HasResulted() ? token.Result() : ShowResult::Failed; };

  // A view counts as valid before its network is asked; the others tell whether the network failed on the spot.
  constexpr bool kAsksNetworkFirst = requires { ValidateResult::SuccessButFailedOnShow; };
  OnShowStarting(*chosen);
  if constexpr (!kAsksNetworkFirst) announce(ValidateResult::Success);
  const Token token = show(chosen->adsService->Of<Format>(), chosen->placementName);
  if constexpr (kAsksNetworkFirst) {
    // `IsFinished` is needed as well, since `resultOf` also gives `Failed` for a show still under
    // way.
    const bool failed = token.IsFinished() && resultOf(token) == ShowResult::Failed;
    announce(failed ? ValidateResult::SuccessButFailedOnShow : ValidateResult::Success);
  }

  // Registered after the announcement, so `onAfterValidate` comes first even when the token is
  // already finished. The copies keep the request's data for a show that ends after this call has
  // returned.
  token.OnFinish({adsManager, [=, this](const Token& ended) {
                    OnShowEnded(*chosen, resultOf(ended));
                    phaseEvents.onAfterShow.Emit({{parameters}, resultOf(ended), serviceId, chosen->placementName});
                  }});
  return token;
}

template <class Format>
auto FormatAdsManager<Format>::Refuse(ValidateResult why, std::string_view message, const AdsParameters& parameters)
    -> Token {
  // Relies on the refusal values having the same numbers in `ValidateResult` and `ShowResult`; a
  // change to one enum must be matched in the other.
  const auto result = static_cast<ShowResult>(why);
  Log::Info(message);
  phaseEvents.onAfterValidate.Emit({{parameters}, why});
  phaseEvents.onAfterShow.Emit({{parameters}, result});
  return Token::CreateHasResulted(result);
}

// The bodies of `Request` and `Refuse` are in this source file, so a format used without a line
// here would fail to link.
template class FormatAdsManager<InterstitialFormat>;
template class FormatAdsManager<RewardedFormat>;
template class FormatAdsManager<AppOpenFormat>;
template class FormatAdsManager<NativeFormat>;
template class FormatAdsManager<BannerFormat>;
template class FormatAdsManager<MRecFormat>;

}  // namespace rq::Norvo::AdsSystem
