/*
 * Delays the loading and destroying of advertisements, and prepares texts for placements and event
 * parameters.
 */
#include "services/ads/ads_utility.h"

#include <algorithm>

#include "base/invariant.h"
#include "core/norvo_rx.h"
#include "core/waits/frame_waits.h"
#include "core/waits/wait_for_seconds_unscaled_time.h"
#include "engine/scene/scenes.h"

namespace rq::Norvo::AdsSystem {
namespace {

// The arguments are taken by value because the coroutine goes on after its caller has returned. A
// `delayTime` of zero or less leaves only the ten frames.
Timeline CallDelay(float delayTime, Action action) {
  co_await Frames(10);
  if (delayTime > 0) co_await RxSystem::WaitForSecondsUnscaledTime(delayTime);
  action();
}

}  // namespace

void AdsUtility::CallDelay_LoadsAdsAfterShow(float delayTime, Action loadAction) {
  NorvoRx::RunCoroutine(CallDelay(delayTime, std::move(loadAction)));
}

void AdsUtility::CallDelay_DestroyAdsCell(float delayTime, Action destroyAction) {
  NorvoRx::RunCoroutine(CallDelay(delayTime, std::move(destroyAction)));
}

// An empty text counts as blank too.
bool AdsUtility::IsBlank(std::string_view text) { return Invariant::Trim(text).empty(); }

std::string AdsSystemUtility::CurrentSceneNameToWhereParameter() {
  std::string name = Invariant::ToLower(Scenes::ActiveName());
  // Only spaces are replaced; other punctuation in a scene's name stays.
  std::ranges::replace(name, ' ', '_');
  return "scene_" + name;
}

}  // namespace rq::Norvo::AdsSystem
