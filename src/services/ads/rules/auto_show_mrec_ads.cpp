/*
 * Swaps the banner for an MRec and back. OnEnable only raises needShowMRec; Update does the swap
 * once the pause since the last MRec is over. Window close, scene transition and disabling all
 * lead to Hide, which undoes it.
 */
#include "services/ads/rules/auto_show_mrec_ads.h"

#include "engine/host/application.h"
#include "services/ads/ads_manager.h"
#include "ui/transitions/scene_transitioner.h"
#include "ui/windows/window.h"

namespace rq {
namespace {

constexpr double kSecondsBetweenShows = 1.5;

}  // namespace

void AutoShowMRecAds::Awake() {
  if (const auto window = GetComponent<Norvo::WindowSystem::Window>()) {
    window->windowEvents.onClose.Add(this, [this] { Hide(); });
  }
  const auto leaveScene = [this] {
    Log::Info("Hide MRec");
    Hide();
  };
  Norvo::SceneTransitionerSystem::SceneTransitioner::Event().onTransitionStart.SubscribeUntilDestroy(leaveScene, this);
}

void AutoShowMRecAds::Update() {
  // The end time is static, so the pause holds across windows: one opened 1 second after the last
  // hide waits about another half second.
  if (isShowing || !needShowMRec || Time::RealNow() - lastTimeEndShowMRec <= kSecondsBetweenShows) return;
  isShowing = true;
  // Must be read before HideAll, which may change the answer; Hide relies on it to bring the
  // banner back.
  needShowBannerWhenEndShowMRec = AdsManager::Banner().IsAnyShowingOrWillShow();
  AdsManager::Banner().HideAll();
  AdsManager::MRec().Show(position);
}

void AutoShowMRecAds::Hide() {
  needShowMRec = false;
  // The exchange lets only the first of several Hide calls go on, so the end time and the banner
  // are handled once for each show.
  if (!std::exchange(isShowing, false) || Application::IsQuitting()) return;
  lastTimeEndShowMRec = Time::RealNow();
  AdsManager::MRec().HideAll();
  if (needShowBannerWhenEndShowMRec) AdsManager::Banner().Show();
}

}  // namespace rq
