#pragma once

#include "engine/scene/component.h"

namespace rq::AnalyticsSystem {

/// Follows the ads manager's events, from its start-up until this component is destroyed.
class AdTracker : public Component {
 private:
  void Start() final;
  virtual void Follow() = 0;
};

/// Reports the interstitial and rewarded funnels and each paid impression to the analytics back ends.
class Ovik_Tracking_Firebase final : public AdTracker {
 private:
  void Follow() override;
};

/// Reports the same funnels and the revenue to the attribution SDK.
class Ovik_Tracking_AppsFlyer final : public AdTracker {
 private:
  void Follow() override;
};

}  // namespace rq::AnalyticsSystem
