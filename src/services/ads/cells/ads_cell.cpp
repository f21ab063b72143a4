/*
 * Moves one advertisement through its statuses and turns what its SDK reports into events for the
 * game. A report that has to change the status tries that first in `Accept`: if it wins it goes on
 * to `Emit` or `EmitFailure`, otherwise it ends as an error line. Both ways lead through
 * `OnMainThread`, so the status can be ahead of its event.
 */
#include "services/ads/cells/ads_cell.h"

#include "core/norvo_rx.h"
#include "services/ads/ads_manager.h"
#include "services/ads/networks/ads_service.h"

namespace rq::Norvo::AdsSystem {

using enum AdsCellStatus;

AdsCell::AdsCell(AdsService& network, AdsFormat format, AdsPlacement placement)
    : format(format), adsService(network), placement(std::move(placement)) {}

void AdsCell::Load() {
  // The status is `Loading` before the step runs, so a report that the SDK makes from inside the
  // call is accepted.
  if (Move(WaitToLoad, Loading)) Attempt([this] { ExecuteLoad(); });
}

void AdsCell::Destroy() {
  // Set before the SDK's object goes, so callbacks that its release sets off are already ignored.
  destroyed = true;
  Log::Guard([this] { ExecuteDestroy(); });
}

void AdsCell::SetAdsLoaded() {
  if (Accept("SetAdsLoaded", Loading, WaitToShow)) Emit(&AdsCellEvents::onLoaded);
}

void AdsCell::SetAdsLoadFailed(std::optional<int> errorCode, const std::string& errorMessage) {
  if (Accept("SetAdsLoadFailed", Loading, Failed)) {
    EmitFailure("load", &AdsCellEvents::onLoadFailed, errorCode, errorMessage);
  }
}

bool AdsCell::Accept(std::string_view report, AdsCellStatus from, AdsCellStatus to) {
  if (Move(from, to)) return true;
  Complain(fmt::format("cannot {} because AdsStatus is not {}", report, from == Loading ? "Loading" : "Showing"));
  return false;
}

bool AdsCell::BeginShow() {
  if (Move(WaitToShow, Showing)) return true;
  Complain("cannot show because not wait to show");
  return false;
}

void AdsCell::Attempt(const std::function<void()>& step) {
  if (!Log::Guard(step)) status = Failed;
}

void AdsCell::Emit(RxSystem::Subject<AdsCellEventDataBase> AdsCellEvents::* subject) {
  OnMainThread([=, this] { (AdsManager::Of(format).Events().*subject).Emit({{parameters}, adsService, placement}); });
}

void AdsCell::EmitFailure(std::string_view what, RxSystem::Subject<AdsCellEventErrorDataBase> AdsCellEvents::* subject,
                          std::optional<int> errorCode, const std::string& errorMessage) {
  Complain(fmt::format("{} failed: {}", what, errorMessage));
  OnMainThread([=, this] {
    (AdsManager::Of(format).Events().*subject).Emit({{{parameters}, adsService, placement}, errorCode, errorMessage});
  });
}

void AdsCell::EmitPaid(const OnAdsPaidData& data) {
  OnMainThread([data] { AdsManager::Events().onAdsPaid.Emit(data); });
}

void AdsCell::OnMainThread(std::function<void()> action) {
  // Holding `self` keeps the cell alive until the action has run, which the actions that capture a
  // bare `this` rely on. It needs a cell owned by a `shared_ptr`, so not one still in its
  // constructor.
  NorvoRx::RunAction([self = shared_from_this(), action = std::move(action)] {
    if (self->adsService && AdsManager::Instance()) action();
  });
}

void AdsCell::Complain(std::string_view problem) {
  OnMainThread([this, problem = std::string(problem)] {
    Log::Error("{} {} ads {}. Ads Placement: {}", adsService->ServiceId(), WordFor(format), problem, placement.name);
  });
}

}  // namespace rq::Norvo::AdsSystem
