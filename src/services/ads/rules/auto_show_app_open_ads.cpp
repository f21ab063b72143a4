/*
 * Runs two timelines that end in a request for an app-open advertisement: one waits after launch
 * until one is ready, the other waits after a resume until the screen is free. OnPause starts and
 * stops them so that they do not overlap when showing on resume is enabled.
 */
#include "services/ads/rules/auto_show_app_open_ads.h"

#include "services/ads/ads_manager.h"

namespace rq {

void AutoShowAppOpenAds::Describe(Fields& fields) {
  fields("showWhenOpenApp", showWhenOpenApp);
  fields("showWhenOpenAppTimeout", showWhenOpenAppTimeout);
  fields("showEveryTimeResumeApp", showEveryTimeResumeApp);
}

void AutoShowAppOpenAds::OnInstanceStart() {
  if (showWhenOpenApp) checkAndShowAdsWhenOpenAppCr = StartTimeline(CheckWhenOpenApp());
}

void AutoShowAppOpenAds::OnPause(bool paused) {
  checkAndShowAdsEveryTimeResumeAppCr.Stop();
  if (!showEveryTimeResumeApp || !IsInstance()) return;
  if (paused) {
    // The resume timeline takes over from here; if the launch wait went on too, both could ask for
    // a show.
    checkAndShowAdsWhenOpenAppCr.Stop();
  } else {
    checkAndShowAdsEveryTimeResumeAppCr = StartTimeline(CheckWhenResumeApp());
  }
}

Timeline AutoShowAppOpenAds::CheckWhenOpenApp() {
  const double start = Time::RealNow();
  while (!AdsManager::AppOpen().IsAnyReady()) {
    // Looked at only between waits of half a second, so the wait can outlast the limit by about
    // that much.
    if (Time::RealNow() - start > showWhenOpenAppTimeout) {
      Log::Info("Auto Show AppOpenAds When Open App Timeout");
      co_return;
    }
    co_await RealSeconds(0.5);
  }
  AdsManager::AppOpen().Show();
}

// The app may come back with a full-screen advertisement still up, so this waits for it to end,
// without a time limit.
Timeline AutoShowAppOpenAds::CheckWhenResumeApp() {
  while (AdsManager::IsShowingAnyFullScreenAds()) co_await RealSeconds(0.25);
  AdsManager::AppOpen().Show();
}

}  // namespace rq
