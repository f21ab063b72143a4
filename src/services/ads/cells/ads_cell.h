#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "services/ads/ads_events.h"
#include "services/ads/ads_formats.h"

namespace rq::Norvo::AdsSystem {

/// One advertisement of one placement. A back end fills in the `Execute` steps and passes on what its SDK reports.
///
/// Reports may come from any thread: the status changes at once, and events and log lines follow on the main thread. A
/// report in the wrong status writes an error line and changes nothing. A step that throws fails the cell.
class AdsCell : public std::enable_shared_from_this<AdsCell> {
 public:
  AdsCell(AdsService& network, AdsFormat format, AdsPlacement placement);
  virtual ~AdsCell() = default;

  AdsCellStatus AdsStatus() const { return status; }
  const AdsPlacement& Placement() const { return placement; }

  /// Starts loading; only the first call counts.
  void Load();
  /// Releases the SDK's object. Callbacks made with `WhileAlive` do nothing from then on.
  void Destroy();

  virtual void SetAdsLoaded();
  void SetAdsLoadFailed(std::optional<int> errorCode, const std::string& errorMessage);
  void NotifyAdsDisplayed() { Emit(&AdsCellEvents::onDisplayed); }

  /// Those of the request that shows it. Main thread only.
  AdsParameters parameters;

 protected:
  virtual void ExecuteLoad() = 0;
  virtual void ExecuteDestroy() = 0;

  /// Makes `callback` safe to hand to an SDK, which may call it on any thread and after the cell is gone.
  template <class Callback>
  auto WhileAlive(Callback callback) {
    return [weak = weak_from_this(), callback](const auto&... arguments) {
      if (const auto cell = weak.lock(); cell && !cell->destroyed) callback(arguments...);
    };
  }

  /// Changes the status if it is `from`, in one step, and answers whether it was.
  bool Move(AdsCellStatus from, AdsCellStatus to) { return status.compare_exchange_strong(from, to); }
  /// The same for a report, named in the error line. `from` is `Loading` or `Showing`.
  bool Accept(std::string_view report, AdsCellStatus from, AdsCellStatus to);
  /// Goes from `WaitToShow` to `Showing`, or writes an error line.
  bool BeginShow();
  /// Runs a step of the back end.
  void Attempt(const std::function<void()>& step);

  void Emit(RxSystem::Subject<AdsCellEventDataBase> AdsCellEvents::* subject);
  /// Logs that `what` failed, then emits.
  void EmitFailure(std::string_view what, RxSystem::Subject<AdsCellEventErrorDataBase> AdsCellEvents::* subject,
                   std::optional<int> errorCode, const std::string& errorMessage);
  void EmitPaid(const OnAdsPaidData& data);

  const AdsFormat format;

 private:
  /// Runs `action` on the main thread, unless the network or the manager is gone by then.
  void OnMainThread(std::function<void()> action);
  void Complain(std::string_view problem);

  const Ref<AdsService> adsService;
  const AdsPlacement placement;
  std::atomic<AdsCellStatus> status = AdsCellStatus::WaitToLoad;
  std::atomic<bool> destroyed = false;
};

}  // namespace rq::Norvo::AdsSystem
