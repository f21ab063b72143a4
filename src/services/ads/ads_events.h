#pragma once

#include <optional>
#include <string>

#include "core/rx/subject.h"
#include "engine/scene/ref.h"
#include "services/ads/ads_parameters.h"
#include "services/ads/ads_placement.h"

namespace rq::Norvo::AdsSystem {

class AdsService;

/// One paid impression.
struct OnAdsPaidData {
  std::string adsServiceId;
  std::string adsServiceName;
  std::string adsNetworkName;
  std::string adsUnit;
  std::string adsFormat;
  double revenue = 0;  ///< In units of `currency`.
  std::string currency;
};

/// What concerns every format at once.
struct AdsManagerEvents {
  RxSystem::Subject<OnAdsPaidData> onAdsPaid;
};

/// What a cell tells of its advertisement.
struct AdsCellEventDataBase : Core::AdsEventDataBase {
  Ref<AdsService> adsService;
  AdsPlacement adsPlacement;
};

/// The same, with the network's reason for a failure.
struct AdsCellEventErrorDataBase : AdsCellEventDataBase {
  std::optional<int> errorCode;
  std::string errorMessage;
};

/// What the cells of one format report. Native ones only load; views cannot fail to display; only rewarded ones pay.
struct AdsCellEvents {
  RxSystem::Subject<AdsCellEventDataBase> onLoaded;
  RxSystem::Subject<AdsCellEventErrorDataBase> onLoadFailed;
  RxSystem::Subject<AdsCellEventDataBase> onDisplayed;
  RxSystem::Subject<AdsCellEventErrorDataBase> onDisplayFailed;
  RxSystem::Subject<AdsCellEventDataBase> onClosed;
  RxSystem::Subject<AdsCellEventDataBase> onEarnedReward;
};

/// A request has been checked. The two names are empty when no advertisement was chosen.
template <class Format>
struct OnAfterValidateData : Core::AdsEventDataBase {
  typename Format::ValidateResult validateResult;
  std::string adsServiceIdWillShow;
  std::string adsPlacementNameWillShow;
};

/// A request has ended. The two names are empty when no advertisement was chosen.
template <class Format>
struct OnAfterShowData : Core::AdsEventDataBase {
  typename Format::ShowResult showResult;
  std::string adsServiceIdShowed;
  std::string adsPlacementNameShowed;
};

/// Every request of the format emits on both, once each and in this order.
template <class Format>
struct AdsPhaseEvents {
  RxSystem::Subject<OnAfterValidateData<Format>> onAfterValidate;
  RxSystem::Subject<OnAfterShowData<Format>> onAfterShow;
};

}  // namespace rq::Norvo::AdsSystem
