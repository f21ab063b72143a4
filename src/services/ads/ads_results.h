#pragma once

#include "base/enum_names.h"

namespace rq::Norvo::AdsSystem {

// How a request ended. `Pending` means that another advertisement was in the way; it is final like the others.

/// An interstitial that a real network has shown ends `Skipped`.
enum class ShowInterstitialResult {
  Null = -1,
  Pending,
  NotEnoughCondition,
  NoAdsServiceReady,
  Failed,
  Skipped,
  Finished
};
/// Only `Finished` earns the reward.
enum class ShowRewardedResult { Null = -1, Pending, NotEnoughCondition, NoAdsServiceReady, Failed, Skipped, Finished };
enum class ShowAppOpenResult { Null = -1, Pending, NotEnoughCondition, NoAdsServiceReady, Failed, Success };
using ShowBannerResult = ShowAppOpenResult;
using ShowMRecResult = ShowAppOpenResult;
enum class ShowNativeResult { Null = -1, NotEnoughCondition, NoAdsServiceReady, Failed, Success };

BOOST_DESCRIBE_ENUM(ShowInterstitialResult, Null, Pending, NotEnoughCondition, NoAdsServiceReady, Failed, Skipped,
                    Finished)
BOOST_DESCRIBE_ENUM(ShowRewardedResult, Null, Pending, NotEnoughCondition, NoAdsServiceReady, Failed, Skipped, Finished)
BOOST_DESCRIBE_ENUM(ShowAppOpenResult, Null, Pending, NotEnoughCondition, NoAdsServiceReady, Failed, Success)
BOOST_DESCRIBE_ENUM(ShowNativeResult, Null, NotEnoughCondition, NoAdsServiceReady, Failed, Success)

// Whether a request got as far as a network. A refusal has the same number here as in the format's show result.

enum class ValidateInterstitialResult {
  Null = -1,
  Pending,
  NotEnoughCondition,
  NoAdsServiceReady,
  Success,
  SuccessButFailedOnShow
};
using ValidateRewardedResult = ValidateInterstitialResult;
using ValidateAppOpenResult = ValidateInterstitialResult;
enum class ValidateBannerResult { Null = -1, Pending, NotEnoughCondition, NoAdsServiceReady, Success };
using ValidateMRecResult = ValidateBannerResult;
enum class ValidateNativeResult { Null = -1, NotEnoughCondition, NoAdsServiceReady, Success, SuccessButFailedOnShow };

}  // namespace rq::Norvo::AdsSystem
