/*
 * Gives each advertisement format two forms: an enum value for choosing at run time and a struct
 * for choosing at compile time, tied together by `kFormat`. A template that takes one of the
 * structs finds its result enums, service and cell there, so it needs no switch over formats. The
 * service and cell types are only declared here, so code that creates one must include its
 * definition.
 */
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "services/ads/ads_results.h"
#include "services/ads/ads_view_layout.h"
#include "services/ads/cells/ads_cell_status.h"

namespace rq::Norvo::AdsSystem {

// The order is also an index: `WordFor` and `AdsManager::Of` read arrays at the enumerator's
// value, so a new or moved format must be changed there and in `kAdsFormatCount` too. The names
// count as well, since `AppLovinAdsCell::SdkFormat` looks up the SDK's format by them.
BOOST_DEFINE_ENUM_CLASS(AdsFormat, Banner, Interstitial, Rewarded, Native, AppOpen, MRec)
inline constexpr std::size_t kAdsFormatCount = 6;

/// What the log calls the format.
constexpr std::string_view WordFor(AdsFormat format) {
  constexpr std::array kWords{"banner", "interstitial", "rewarded", "native", "appOpen", "mRec"};
  // `AppOpen` has the value 4 and so gives "appOpen". The index is not checked, so `format` must
  // be one of the enumerators.
  return kWords[static_cast<std::size_t>(format)];
}

struct NativeLayout;
using NativeLayoutPtr = std::shared_ptr<NativeLayout>;

class FullScreenAdsCell;
class RewardedAdsCell;
class NativeAdsCell;
// `Content` is what a show needs besides the placement's data; only `NativeFormat` fills it, with
// its layout.
template <class Format, class... Content>
class PreloadedAdsService;
template <class Format>
class ViewAdsService;

// The formats as traits: all that the managers, services and cells need to tell one from another. Those that are
// loaded ahead and serve one show map a cell's last status to the result; the views have a position and a size.

struct InterstitialFormat {
  static constexpr AdsFormat kFormat = AdsFormat::Interstitial;
  using ShowResult = ShowInterstitialResult;
  using ValidateResult = ValidateInterstitialResult;
  using Service = PreloadedAdsService<InterstitialFormat>;
  using Cell = FullScreenAdsCell;

  static constexpr ShowResult ResultOf(AdsCellStatus status) {
    // A successful show counts as `Skipped`, so a caller must not wait for `Finished` to learn
    // that the interstitial was seen.
    return status == AdsCellStatus::ShowSuccess ? ShowResult::Skipped : ShowResult::Failed;
  }
};

struct RewardedFormat {
  static constexpr AdsFormat kFormat = AdsFormat::Rewarded;
  using ShowResult = ShowRewardedResult;
  using ValidateResult = ValidateRewardedResult;
  using Service = PreloadedAdsService<RewardedFormat>;
  using Cell = RewardedAdsCell;

  static constexpr ShowResult ResultOf(AdsCellStatus status) {
    // `ShowSuccess` is not enough here: it falls through to `Failed`, so the cell must have
    // reached `Finished` or `Skipped` before its status is mapped.
    if (status == AdsCellStatus::Finished) return ShowResult::Finished;
    return status == AdsCellStatus::Skipped ? ShowResult::Skipped : ShowResult::Failed;
  }
};

struct AppOpenFormat {
  static constexpr AdsFormat kFormat = AdsFormat::AppOpen;
  using ShowResult = ShowAppOpenResult;
  using ValidateResult = ValidateAppOpenResult;
  using Service = PreloadedAdsService<AppOpenFormat>;
  using Cell = FullScreenAdsCell;

  static constexpr ShowResult ResultOf(AdsCellStatus status) {
    return status == AdsCellStatus::ShowSuccess ? ShowResult::Success : ShowResult::Failed;
  }
};

struct NativeFormat {
  static constexpr AdsFormat kFormat = AdsFormat::Native;
  using ShowResult = ShowNativeResult;
  using ValidateResult = ValidateNativeResult;
  using Service = PreloadedAdsService<NativeFormat, NativeLayoutPtr>;
  using Cell = NativeAdsCell;

  static constexpr ShowResult ResultOf(AdsCellStatus status) {
    return status == AdsCellStatus::ShowSuccess ? ShowResult::Success : ShowResult::Failed;
  }
};

struct BannerFormat {
  static constexpr AdsFormat kFormat = AdsFormat::Banner;
  using ShowResult = ShowBannerResult;
  using ValidateResult = ValidateBannerResult;
  using Service = ViewAdsService<BannerFormat>;
  using Position = BannerPosition;
  using Size = BannerSize;

  static constexpr Position kDefaultPosition = BannerPosition::Bottom;
  // A smart size keeps width and height at 0, so code that reads them must look at `isSmartBanner`
  // first.
  static constexpr Size kDefaultSize = BannerSize::SmartBanner;
};

struct MRecFormat {
  static constexpr AdsFormat kFormat = AdsFormat::MRec;
  using ShowResult = ShowMRecResult;
  using ValidateResult = ValidateMRecResult;
  using Service = ViewAdsService<MRecFormat>;
  using Position = MRecPosition;
  using Size = MRecSize;

  static constexpr Position kDefaultPosition = MRecPosition::CenterLeft;
  static constexpr Size kDefaultSize = MRecSize::Default;
};

}  // namespace rq::Norvo::AdsSystem
