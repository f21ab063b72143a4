/*
 * Acts out a network with placeholder views and canned content. Except for MRec and silent shows,
 * a show starts a timer in `ShowAfter` and hands back a token; after the delay, the step fetches a
 * view or fills the layout, and the token finishes then or when the tester picks a button. The
 * format services hold a reference to the one `FakeAdsService`, which owns the mode, the delays
 * and the views, so a change there reaches them at once. A view that can't be made ends the show
 * as `Failed`.
 */
#include "services/ads/fake/fake_ads_service.h"

#include <cmath>

#include "base/random.h"
#include "core/waits/timers.h"
#include "engine/render/sprite.h"
#include "services/ads/fake/fake_ads_views.h"
#include "services/ads/native_layout.h"
#include "services/ads/networks/pending_show.h"
#include "services/ads/widgets/view_template.h"

namespace rq::Norvo::AdsSystem::AdsServices::Fake {
namespace {

// "Fake Ads Banner UI" becomes "Norvo/AdsSystem/FakeAds/Fake Ads Banner UI"; views and native
// pictures are both found this way.
std::string ResourceNamed(std::string_view name) { return fmt::format("Norvo/AdsSystem/FakeAds/{}", name); }

template <class View>
Ref<View> FakeView(Ref<View>& view, GameObject& parent, std::string_view resourceName, std::string_view name) {
  return ViewFromTemplate(view, parent, ResourceNamed(resourceName), name, ResourceNamed(resourceName));
}

/// What the fake network's six services share.
template <class Format>
class FakeService : public Format::Service {
 public:
  explicit FakeService(FakeAdsService& fake) : Format::Service(fake), fake(fake) {
    // Gives the service one placement to start with. The base class depends on `Format`, so its
    // member has to be reached through `this->`.
    this->listPlacement = {AdsPlacement::CreateDefault("fake_placement_id_default")};
  }

  bool IsReady(const std::string&) const final { return fake.IsReady(); }

 protected:
  using Result = typename Format::ShowResult;
  using Token = WaitToken<Result>;

  /// Runs `step` after `delay` real seconds, and gives the token of the show that it is to finish.
  Token ShowAfter(float delay, std::function<void(const PendingShow<Result>&)> step) {
    // The timer's copy and the returned token belong to the same show, so `Finish` on the copy is
    // what ends the token the caller holds.
    const PendingShow<Result> show;
    SceneComponentExtension::StartTimer(fake, delay, [=] { step(show); }, true);
    return show.Token();
  }

  static Action Ending(const PendingShow<Result>& show, Result result) {
    return [=] { show.Finish(result); };
  }

  FakeAdsService& fake;

 private:
  std::string PlacementExistsMessage() const final { return "Đã tồn tại placement với name: "; }
};

template <class Format, typename Format::ShowResult kSilentResult>
class FakeFullScreenAdsService final : public FakeService<Format> {
 public:
  using FakeService<Format>::FakeService;
  using Result = typename Format::ShowResult;

  WaitToken<Result> Show(const std::string&, const AdsParameters&) override {
    // Silent interstitials end as `Skipped` and silent rewarded shows as `Finished`; the token is
    // finished on return, with no delay.
    if (this->fake.showMode == FakeAdsShowMode::Silent) return WaitToken<Result>::CreateHasResulted(kSilentResult);
    return this->ShowAfter(this->fake.delayShowAds, [this](const PendingShow<Result>& show) {
      const auto view = this->fake.FullScreenUI();
      if (!view) return show.Finish(Result::Failed);
      // Set anew for each show, and before `Open`, because a click clears all three.
      view->fail = this->Ending(show, Result::Failed);
      view->skip = this->Ending(show, Result::Skipped);
      view->finish = this->Ending(show, Result::Finished);
      view->Open(fmt::format("Đây là {} ads test", WordFor(Format::kFormat)));
    });
  }
};

using FakeInterstitialAdsService = FakeFullScreenAdsService<InterstitialFormat, ShowInterstitialResult::Skipped>;
using FakeRewardedAdsService = FakeFullScreenAdsService<RewardedFormat, ShowRewardedResult::Finished>;

class FakeAppOpenAdsService final : public FakeService<AppOpenFormat> {
 public:
  using FakeService::FakeService;

  Token Show(const std::string&, const AdsParameters&) override {
    // `showMode` is not read here, so an app-open show opens its view in `Silent` mode too.
    return ShowAfter(fake.delayShowAds, [this](const PendingShow<Result>& show) {
      const auto view = fake.AppOpenUI();
      if (!view) return show.Finish(Result::Failed);
      view->success = Ending(show, Result::Success);
      view->failed = Ending(show, Result::Failed);
      view->Open();
    });
  }
};

class FakeBannerAdsService final : public FakeService<BannerFormat> {
 public:
  using FakeService::FakeService;

  Token Show(const std::string&, BannerPosition, BannerSize, const AdsParameters&) override {
    // Covers the delay, when the view may not be open yet; the step clears it, and from then on
    // the view itself tells whether the banner shows.
    willShow = true;
    return ShowAfter(fake.delayShowBanner, [this](const PendingShow<Result>& show) {
      willShow = false;
      const auto view = fake.BannerUI();
      if (view) view->Open();
      show.Finish(view ? Result::Success : Result::Failed);
    });
  }

  void Hide(const std::string&) override {
    // `BannerUI` would make a view just to close it, so a banner never shown is left alone.
    if (fake.HasFakeAdsBannerUiInstance()) fake.BannerUI()->Close();
  }
  bool IsShowing(const std::string&) const override {
    return fake.HasFakeAdsBannerUiInstance() && fake.BannerUI()->IsOpening();
  }
  bool IsShowingOrWillShow(const std::string& name) const override { return willShow || IsShowing(name); }

 private:
  bool willShow = false;
};

class FakeMRecAdsService final : public FakeService<MRecFormat> {
 public:
  using FakeService::FakeService;

  Token Show(const std::string&, MRecPosition, MRecSize, const AdsParameters&) override {
    return Token::CreateHasResulted(Result::Success);
  }
};

class FakeNativeAdsService final : public FakeService<NativeFormat> {
 public:
  using FakeService::FakeService;

  Token Show(const std::string&, NativeLayoutPtr layout, const AdsParameters&) override {
    // `layout` is captured by value, since the call has returned when the timer runs the step.
    return ShowAfter(fake.delayShowNative, [layout](const PendingShow<Result>& show) {
      Fill(*layout);
      show.Finish(Result::Success);
    });
  }

 private:
  static void Fill(NativeLayout& layout) {
    const auto picture = [](std::string_view name) { return Resources::Load<Sprite>(ResourceNamed(name)); };
    layout.mainIcon.SetContent(picture("fake ads native main icon"));
    layout.choicesIcon.SetContent(picture("fake ads native choices icon"));
    // Rounds to one decimal: 4.37 becomes 43.7, then 44, then 4.4.
    layout.starRating.SetContent(std::nearbyint(Random::Range(4.0F, 5.0F) * 10) / 10);
    layout.textHeadline.SetContent("Fake Headline");
    layout.textBody.SetContent("Fake Body");
    layout.textCallToAction.SetContent("Fake Call To Action");
    layout.textAdvertiser.SetContent("Fake Advertiser");
    layout.textStore.SetContent("Fake Store");
    layout.textPrice.SetContent("Fake Price");
    // Just the first image slot gets a picture; `front` on an empty list would be undefined.
    if (!layout.listImage.empty()) layout.listImage.front().SetContent(picture("fake ads native image 1"));
  }
};

}  // namespace

FakeAdsService::FakeAdsService() : AdsService(id) {
  Serve<InterstitialFormat, FakeInterstitialAdsService>(*this);
  Serve<RewardedFormat, FakeRewardedAdsService>(*this);
  Serve<AppOpenFormat, FakeAppOpenAdsService>(*this);
  Serve<BannerFormat, FakeBannerAdsService>(*this);
  Serve<MRecFormat, FakeMRecAdsService>(*this);
  Serve<NativeFormat, FakeNativeAdsService>(*this);
}

bool FakeAdsService::IsReady() const {
  using enum FakeAdsActiveMode;
  // `OnlyOnEditor` is known but gives false below, like `Off`; the error line is for a mode that
  // is added to the enum and not handled here.
  if (activeMode != On && activeMode != Off && activeMode != OnlyOnEditor) {
    Log::Error("Chưa code ActiveMode này: {}", EnumName(activeMode));
  }
  return activeMode == On;
}

Ref<FakeAdsFullScreenUI> FakeAdsService::FullScreenUI() {
  return FakeView(fakeAdsFullScreenUI, Object(), "Fake Ads Full Screen UI", "AdsFullScreenFakeUI");
}

Ref<FakeAdsAppOpenUI> FakeAdsService::AppOpenUI() {
  return FakeView(fakeAdsAppOpenUI, Object(), "Fake Ads App Open UI", "FakeAdsAppOpenUI");
}

Ref<FakeAdsBannerUI> FakeAdsService::BannerUI() {
  return FakeView(fakeAdsBannerUI, Object(), "Fake Ads Banner UI", "AdsBannerFakeUI");
}

void FakeAdsService::Describe(Fields& fields) {
  AdsService::Describe(fields);
  fields("activeMode", activeMode);
  fields("showMode", showMode);
  fields("delayShowAds", delayShowAds);
  fields("delayShowBanner", delayShowBanner);
  fields("delayShowNative", delayShowNative);
}

}  // namespace rq::Norvo::AdsSystem::AdsServices::Fake
