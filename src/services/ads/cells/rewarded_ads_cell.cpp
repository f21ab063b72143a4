/*
 * Settles whether a show earned its reward. The reward report sets a flag and leaves the status at
 * `Showing`; the close then ends the show at once if the flag is set, or after a grace period in
 * which the flag may still come.
 */
#include "services/ads/cells/rewarded_ads_cell.h"

#include "core/norvo_rx.h"
#include "engine/scene/time.h"

namespace rq::Norvo::AdsSystem {
namespace {

constexpr float kGraceSeconds = 0.75F;
constexpr double kLongEnoughSeconds = 30.75;

}  // namespace

using enum AdsCellStatus;

void RewardedAdsCell::Show() {
  if (AdsStatus() == WaitToShow) timeStartShow = Time::RealNow();
  FullScreenAdsCell::Show();
}

void RewardedAdsCell::SetEarnedReward() {
  if (Accept("SetEarnedReward", Showing, Showing)) isEarnedRewarded = true;
}

void RewardedAdsCell::SetAdsClosed() {
  if (!Accept("SetAdsClosed", Showing, Showing)) return;
  if (isEarnedRewarded) return End(true);
  // The clock is read after the 0.75 s grace period, so a close 30.1 s into the show measures
  // about 30.85 and earns, while one at 29.5 s measures about 30.25 and does not.
  const auto decide = [this] { End(isEarnedRewarded || Time::RealNow() - timeStartShow > kLongEnoughSeconds); };
  NorvoRx::RunActionDelayUnscaledTime([guarded = WhileAlive(decide)] { guarded(); }, kGraceSeconds);
}

void RewardedAdsCell::End(bool earned) {
  // A second close or a failure may have ended the show during the grace period.
  if (!Move(Showing, earned ? Finished : Skipped)) return;
  if (earned) Emit(&AdsCellEvents::onEarnedReward);
  Emit(&AdsCellEvents::onClosed);
}

}  // namespace rq::Norvo::AdsSystem
