#pragma once

#include "services/ads/ads_events.h"
#include "services/ads/ads_formats.h"

namespace rq::Norvo::AdsSystem {

// What each format calls the types that all of them share, for code that follows one format.

using InterstitialPhaseEvents = AdsPhaseEvents<InterstitialFormat>;
using OnAfterValidateInterstitialData = OnAfterValidateData<InterstitialFormat>;
using OnAfterShowInterstitialData = OnAfterShowData<InterstitialFormat>;
using InterstitialAdsCellStatus = AdsCellStatus;
using InterstitialEvents = AdsCellEvents;
using OnInterstitialLoadedData = AdsCellEventDataBase;
using OnInterstitialLoadFailedData = AdsCellEventErrorDataBase;
using OnInterstitialDisplayedData = AdsCellEventDataBase;
using OnInterstitialDisplayFailedData = AdsCellEventErrorDataBase;
using OnInterstitialClosedData = AdsCellEventDataBase;

using RewardedPhaseEvents = AdsPhaseEvents<RewardedFormat>;
using OnAfterValidateRewardedData = OnAfterValidateData<RewardedFormat>;
using OnAfterShowRewardedData = OnAfterShowData<RewardedFormat>;
using RewardedAdsCellStatus = AdsCellStatus;
using RewardedEvents = AdsCellEvents;
using OnRewardedLoadedData = AdsCellEventDataBase;
using OnRewardedLoadFailedData = AdsCellEventErrorDataBase;
using OnRewardedDisplayedData = AdsCellEventDataBase;
using OnRewardedDisplayFailedData = AdsCellEventErrorDataBase;
using OnRewardedClosedData = AdsCellEventDataBase;
using OnEarnedRewardData = AdsCellEventDataBase;

using AppOpenPhaseEvents = AdsPhaseEvents<AppOpenFormat>;
using OnAfterValidateAppOpenData = OnAfterValidateData<AppOpenFormat>;
using OnAfterShowAppOpenData = OnAfterShowData<AppOpenFormat>;
using AppOpenAdsCellStatus = AdsCellStatus;
using AppOpenEvents = AdsCellEvents;
using OnAppOpenLoadedData = AdsCellEventDataBase;
using OnAppOpenLoadFailedData = AdsCellEventErrorDataBase;
using OnAppOpenDisplayedData = AdsCellEventDataBase;
using OnAppOpenDisplayFailedData = AdsCellEventErrorDataBase;
using OnAppOpenClosedData = AdsCellEventDataBase;

using BannerPhaseEvents = AdsPhaseEvents<BannerFormat>;
using OnAfterValidateBannerData = OnAfterValidateData<BannerFormat>;
using OnAfterShowBannerData = OnAfterShowData<BannerFormat>;
using BannerAdsCellStatus = AdsCellStatus;
using BannerEvents = AdsCellEvents;
using OnBannerLoadedData = AdsCellEventDataBase;
using OnBannerLoadFailedData = AdsCellEventErrorDataBase;
using OnBannerDisplayedData = AdsCellEventDataBase;
using OnBannerClosedData = AdsCellEventDataBase;

using MRecPhaseEvents = AdsPhaseEvents<MRecFormat>;
using OnAfterValidateMRecData = OnAfterValidateData<MRecFormat>;
using OnAfterShowMRecData = OnAfterShowData<MRecFormat>;
using MRecAdsCellStatus = AdsCellStatus;
using MRecEvents = AdsCellEvents;
using OnMRecLoadedData = AdsCellEventDataBase;
using OnMRecLoadFailedData = AdsCellEventErrorDataBase;
using OnMRecDisplayedData = AdsCellEventDataBase;
using OnMRecClosedData = AdsCellEventDataBase;

using NativePhaseEvents = AdsPhaseEvents<NativeFormat>;
using OnAfterValidateNativeData = OnAfterValidateData<NativeFormat>;
using OnAfterShowNativeData = OnAfterShowData<NativeFormat>;
using NativeAdsCellStatus = AdsCellStatus;
using NativeEvents = AdsCellEvents;
using OnNativeLoadedData = AdsCellEventDataBase;
using OnNativeLoadFailedData = AdsCellEventErrorDataBase;

}  // namespace rq::Norvo::AdsSystem
