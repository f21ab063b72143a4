#pragma once

#include "engine/scene/component.h"
#include "services/ads/ads_view_layout.h"

namespace rq {

/// On a window's object: shows an MRec in place of the banner while the window is open.
class AutoShowMRecAds final : public Component {
 public:
  void Describe(Fields& fields) override { fields("position", position); }

 private:
  void Awake() override;
  void OnEnable() override { needShowMRec = true; }
  void OnDisable() override { Hide(); }
  void Update() override;

  void Hide();

  Norvo::AdsSystem::MRecPosition position = Norvo::AdsSystem::MRecPosition::CenterLeft;
  bool needShowBannerWhenEndShowMRec = false;
  bool needShowMRec = false;
  bool isShowing = false;
  static inline double lastTimeEndShowMRec = 0;
};

}  // namespace rq
