#include <map>
#include <mutex>

#include "base/immortal.h"
#include "base/log.h"
#include "sdk/max_sdk.h"
#include "sdk/stand_ins/ad_script.h"
#include "sdk/stand_ins/steering.h"

namespace rq {
namespace {

/// Plays the scripts under "sdk.max" and writes what it is asked to the log.
class MaxStandIn final : public MaxSdk {
 public:
  void SetSdkKey(const std::string& key) override { Log::Info("[MAX] {} SDK key", key.empty() ? "no" : "has an"); }

  void Initialize(const std::vector<std::string>& adUnitIds,
                  std::function<void(const Configuration&)> initialized) override {
    std::string list;
    for (const std::string& id : adUnitIds) {
      list += " " + id;
      // Lists the unit for the debugger before its first load. Initializing again resets the state
      // of the units named.
      SetState(id, "not loaded");
    }
    Log::Info("[MAX] initialize{}", list);
    const Configuration configuration{Steering::Choice("sdk.max.consent", ConsentDialogState::Unknown)};
    Steering::Answer("sdk.max.start", [=] { initialized(configuration); });
  }

  void SetHasUserConsent(bool consent) override { Log::Info("[MAX] user consent {}", consent); }

  void ShowMediationDebugger() override {
    const std::scoped_lock lock(mutex);
    Log::Info("[MAX] mediation debugger, {} ad units", states.size());
    // Units come in the order of their ids, including those that were loaded without being named
    // to Initialize, as SetState adds them.
    for (const auto& [id, state] : states) Log::Info("[MAX]   {}: {}", id, state);
  }

  Subscription Listen(Format format, Listener listener) override {
    // The map below keeps only a weak reference, so dropping the subscription is all it takes to
    // unsubscribe.
    auto subscription = std::make_shared<const Listener>(std::move(listener));
    const std::scoped_lock lock(mutex);
    // Nothing is told when a subscription is dropped, so the dead entries are cleared here;
    // otherwise the list would grow with each Listen.
    std::erase_if(listeners[format], [](const auto& other) { return other.expired(); });
    listeners[format].push_back(subscription);
    return subscription;
  }

  void Load(Format format, const std::string& adUnitId) override { Play("load", format, adUnitId, "loading"); }

  void CreateView(Format format, const std::string& adUnitId, Position position) override {
    Log::Info("[MAX] create {} {} at {}", EnumName(format), adUnitId, EnumName(position));
    // A view plays the load script of its format, such as "sdk.max.load.Banner". The position is
    // only logged.
    Load(format, adUnitId);
  }

  void Show(Format format, const std::string& adUnitId) override { Play("show", format, adUnitId, "showing"); }

  void HideView(Format format, const std::string& adUnitId) override { Play("hide", format, adUnitId, "hidden"); }

 private:
  void SetState(const std::string& adUnitId, std::string state) {
    const std::scoped_lock lock(mutex);
    states[adUnitId] = std::move(state);
  }

  void Play(std::string_view call, Format format, const std::string& adUnitId, std::string state) {
    Log::Info("[MAX] {} {} {}", call, EnumName(format), adUnitId);
    // This must come before the script is posted: a step without delay could otherwise write
    // "Loaded" first and have "loading" put over it.
    SetState(adUnitId, std::move(state));
    PlayAdScript(fmt::format("sdk.max.{}.{}", call, EnumName(format)), [=, this](AdStep step) {
      if (auto report = ReportOf(step, format)) {
        report->adUnitId = adUnitId;
        // The state takes the step's name, so the debugger shows "Closed" where listeners hear
        // Hidden or Collapsed.
        SetState(adUnitId, EnumName(step));
        Deliver(format, *report);
      }
    });
  }

  // Leaves the ad unit's id empty for Play to fill in.
  static std::optional<Report> ReportOf(AdStep step, Format format) {
    const bool isView = format == Format::Banner || format == Format::MRec;
    switch (step) {
      case AdStep::Loaded:
        return Report{Event::Loaded};
      case AdStep::NoFill:
        return Report{.event = Event::LoadFailed, .error = kNoFillError};
      case AdStep::Displayed:
        return Report{isView ? Event::Expanded : Event::Displayed};
      case AdStep::DisplayFailed:
        return Report{.event = Event::DisplayFailed, .error = kDisplayError};
      case AdStep::Reward:
        return Report{Event::ReceivedReward};
      case AdStep::Closed:
        return Report{isView ? Event::Collapsed : Event::Hidden};
      case AdStep::Paid:
        return Report{.event = Event::RevenuePaid,
                      .adFormat = EnumName(format),
                      .networkName = "StandIn",
                      .revenue = Settings::Number("sdk.revenue")};
      default:
        // Empty and LoadedWithError end here: no listener hears of them and the unit's state stays
        // as it was.
        return std::nullopt;
    }
  }

  void Deliver(Format format, const Report& report) {
    std::unique_lock lock(mutex);
    // Listeners are called from a copy and without the lock, since one may call Load or Listen,
    // which take the same mutex and would deadlock.
    const auto audience = listeners[format];
    lock.unlock();
    for (const auto& member : audience) {
      // Locking keeps the listener alive through its call; one dropped before its turn is skipped.
      if (const auto listener = member.lock()) (*listener)(report);
    }
  }

  std::mutex mutex;
  std::map<Format, std::vector<std::weak_ptr<const Listener>>> listeners;
  std::map<std::string, std::string> states;
};

}  // namespace

MaxSdk& MaxSdk::Instance() { return Immortal<MaxStandIn>(); }

}  // namespace rq
