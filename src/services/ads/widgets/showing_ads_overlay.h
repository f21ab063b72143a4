#pragma once

#include "engine/scene/component.h"

namespace rq::Norvo::AdsSystem {

/// A blocker with a turning icon.
class ShowingAdsOverlayUI final : public Component {
 public:
  void Open() { Object().SetActive(true); }
  void Close() { Object().SetActive(false); }

  void Describe(Fields& fields) override;

 private:
  void Update() override;

  Ref<GameObject> loadingIcon;
  float rotateSpeed = 180;  ///< Degrees per unscaled second.
};

/// Blocks the screen from the moment a network is asked for an interstitial or a rewarded advertisement until it ends.
class ShowingAdsOverlay final : public Component {
 private:
  void Start() override;
  Ref<ShowingAdsOverlayUI> View();

  Ref<ShowingAdsOverlayUI> showingAdsOverlayUI;
};

}  // namespace rq::Norvo::AdsSystem
