/*
 * Steers the fake ad network and sends test requests to the ad managers. The two toggles look the
 * network up afresh for each label and each click, then read or flip a mode held in the network
 * itself, so they keep no state of their own. The labels name what the next click will do, not the
 * present mode.
 */
#include "shell/cheats/ads_cheats.h"

#include "sdk/max_sdk.h"
#include "services/ads/ads_manager.h"
#include "services/ads/fake/fake_ads_service.h"

namespace rq::CheatSystem {
namespace {

using namespace Norvo::AdsSystem::AdsServices::Fake;

constexpr char kNoManager[] = "AdsManager instance not exist";

// Gives null when there is no `AdsManager`, so callers must check: a label then shows
// `kNoManager`, and a click logs it and changes nothing.
Ref<FakeAdsService> FakeNetwork() {
  return AdsManager::Instance() ? AdsManager::GetAdsService<FakeAdsService>(FakeAdsService::id) : nullptr;
}

template <class FormatManager>
void ShowTest(FormatManager& manager, std::string_view format) {
  // The result arrives through a callback that may outlast this call. `format` is captured as a
  // view, so it must point to text that lives on, as the callers' literals do.
  manager.Show("popup_cheat", "show_test").OnFinish([format](const typename FormatManager::Token& token) {
    Log::Info("Show {} Result: {}", format, EnumName(token.Result()));
  });
}

}  // namespace

std::string ButtonCheat_ChangeAdsFakeActiveMode::Label() const {
  const auto network = FakeNetwork();
  if (!network) return kNoManager;
  return network->activeMode == FakeAdsActiveMode::On ? "Disable Fake Ads" : "Enable Fake Ads";
}

void ButtonCheat_ChangeAdsFakeActiveMode::Button_OnClick() {
  const auto network = FakeNetwork();
  if (!network) return Log::Error(kNoManager);
  network->activeMode = network->activeMode == FakeAdsActiveMode::On ? FakeAdsActiveMode::Off : FakeAdsActiveMode::On;
}

std::string ButtonCheat_ChangeAdsFakeShowMode::Label() const {
  const auto network = FakeNetwork();
  if (!network) return kNoManager;
  return network->showMode == FakeAdsShowMode::Silent ? "Disable Fake Ads Silent" : "Enable Fake Ads Silent";
}

void ButtonCheat_ChangeAdsFakeShowMode::Button_OnClick() {
  const auto network = FakeNetwork();
  if (!network) return Log::Error(kNoManager);
  // Every mode other than `Silent` turns into `Silent`, which agrees with the test in `Label`.
  network->showMode = network->showMode == FakeAdsShowMode::Silent ? FakeAdsShowMode::Normal : FakeAdsShowMode::Silent;
}

void ButtonCheat_ShowInter::Button_OnClick() { ShowTest(AdsManager::Interstitial(), "Inter"); }

void ButtonCheat_ShowRewarded::Button_OnClick() { ShowTest(AdsManager::Rewarded(), "Rewarded"); }

void ButtonCheat_HideAllBanner::Button_OnClick() { AdsManager::Banner().HideAll(); }

void ButtonCheat_HideAllMRec::Button_OnClick() { AdsManager::MRec().HideAll(); }

void ButtonShowAppLovinMediation::Button_OnClick() { MaxSdk::Instance().ShowMediationDebugger(); }

}  // namespace rq::CheatSystem
