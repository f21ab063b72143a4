/*
 * Imitates AdMob by playing scripted steps: a call picks the setting named after itself and the
 * format, and the steps become callbacks to the game. A full-screen load answers through its
 * LoadCallback with an AdStandIn, which takes its listener afterwards and plays scripts of its own
 * for show and destroy. A banner is made at once with its listener, and its loads report there.
 */
#include <cmath>

#include "base/immortal.h"
#include "base/log.h"
#include "sdk/admob_sdk.h"
#include "sdk/stand_ins/ad_script.h"
#include "sdk/stand_ins/steering.h"

namespace rq {
namespace {

/// What every call names: a format and an ad unit.
struct AdUnit {
  // A show of a Rewarded unit plays "sdk.admob.show.Rewarded". The id reaches only the log, so
  // units of one format share their scripts.
  void Play(std::string_view call, const std::function<void(AdStep)>& report) const {
    Log::Info("[AdMob] {} {} {}", call, format, id);
    PlayAdScript(fmt::format("sdk.admob.{}.{}", call, format), report);
  }

  std::string format;
  std::string id;
};

// The callback alone decides the argument types, as std::decay_t blocks deduction from the others.
// That lets Tell pass a braced list for the paid value.
template <class... Arguments>
void CallIfSet(const std::function<void(Arguments...)>& callback, const std::decay_t<Arguments>&... arguments) {
  if (callback) callback(arguments...);
}

void Tell(const AdMobSdk::Listener& listener, AdStep step) {
  switch (step) {
    case AdStep::Loaded:
      return CallIfSet(listener.loaded);
    case AdStep::NoFill:
      return CallIfSet(listener.loadFailed, kNoFillError);
    case AdStep::Displayed:
      return CallIfSet(listener.opened);
    case AdStep::DisplayFailed:
      return CallIfSet(listener.failedToShow, kDisplayError);
    case AdStep::Closed:
      return CallIfSet(listener.closed);
    case AdStep::Paid:
      // The amount is in millionths: a revenue of 0.0125 gives 12500. Rounding keeps a product
      // that lands just below a whole number from losing one.
      return CallIfSet(listener.paid,
                       {std::llround(Settings::Number("sdk.revenue") * 1e6), "USD", "rq.StandInAdapter"});
    // A Reward in a banner's script ends here unheard, as do Empty and LoadedWithError.
    default:
      return;
  }
}

class AdStandIn final : public AdMobSdk::Ad {
 public:
  explicit AdStandIn(AdUnit unit) : unit(std::move(unit)) {}

  void SetListener(AdMobSdk::Listener value) override { listener = std::move(value); }

  void Show(std::function<void()> rewarded) override {
    // The listener is copied as Show is called, so a later SetListener does not change who hears
    // of this showing.
    unit.Play("show", [listener = listener, rewarded](AdStep step) {
      step == AdStep::Reward ? CallIfSet(rewarded) : Tell(listener, step);
    });
  }

  void Destroy() override {
    // No callback hears these steps, but a Throw among them still makes the call throw.
    unit.Play("destroy", [](AdStep) {});
  }

 private:
  AdUnit unit;
  AdMobSdk::Listener listener;
};

class BannerStandIn final : public AdMobSdk::Banner {
 public:
  BannerStandIn(AdUnit unit, AdMobSdk::Listener listener) : unit(std::move(unit)), listener(std::move(listener)) {}

  void Load() override { Play("load"); }
  void Show() override { Play("show"); }
  void Hide() override { Play("hide"); }
  void Destroy() override { Play("destroy"); }

 private:
  void Play(std::string_view call) const {
    // The steps carry their own copy of the listener, so those already posted reach it even when
    // the banner is gone.
    unit.Play(call, [listener = listener](AdStep step) { Tell(listener, step); });
  }

  AdUnit unit;
  AdMobSdk::Listener listener;
};

/// Plays the scripts under "sdk.admob" and writes what it is asked to the log.
class AdMobStandIn final : public AdMobSdk {
 public:
  void SetPauseOnBackground(bool pause) override { Log::Info("[AdMob] pause on background {}", pause); }
  void SetChildDirected(ChildDirected value) override { Log::Info("[AdMob] child directed {}", EnumName(value)); }

  void Initialize(std::function<void()> initialized) override {
    Log::Info("[AdMob] initialize");
    Steering::Answer("sdk.admob.start", std::move(initialized));
  }

  void LoadInterstitial(const std::string& id, LoadCallback done) override { Load({"Interstitial", id}, done); }
  void LoadRewarded(const std::string& id, LoadCallback done) override { Load({"Rewarded", id}, done); }
  void LoadAppOpen(const std::string& id, bool, LoadCallback done) override { Load({"AppOpen", id}, done); }

  std::unique_ptr<Banner> CreateBanner(const std::string& adUnitId, Size size, Position position,
                                       Listener listener) override {
    Log::Info("[AdMob] create Banner {} at {}, {}", adUnitId, EnumName(position),
              size.adaptive ? "adaptive" : fmt::format("{}x{}", size.width, size.height));
    return std::make_unique<BannerStandIn>(AdUnit{"Banner", adUnitId}, std::move(listener));
  }

 private:
  static void Load(const AdUnit& unit, const LoadCallback& done) {
    unit.Play("load", [unit, done](AdStep step) {
      // Loaded gives an advertisement alone, NoFill an error alone, LoadedWithError both, and
      // other steps, such as Empty, neither. `done` runs for each step reported, so a load script
      // with two of them answers twice.
      const bool hasAd = step == AdStep::Loaded || step == AdStep::LoadedWithError;
      const bool hasError = step == AdStep::NoFill || step == AdStep::LoadedWithError;
      done(hasAd ? std::make_shared<AdStandIn>(unit) : nullptr, hasError ? std::optional(kNoFillError) : std::nullopt);
    });
  }
};

}  // namespace

AdMobSdk& AdMobSdk::Instance() { return Immortal<AdMobStandIn>(); }

}  // namespace rq
