#pragma once

#include "services/ads/managers/ads_condition.h"

namespace rq {

/// Enough time has passed since the last interstitial and the last rewarded advertisement.
class InterstitialConditionTime final : public Norvo::AdsSystem::AdsCondition {
 public:
  bool CanShow() const override;
};

/// Enough mini-games have been won or lost.
class InterConditionNumberFinishMiniGame final : public Norvo::AdsSystem::AdsCondition {
 public:
  bool CanShow() const override;
};

/// Enough time has passed since the last full-screen advertisement of any format.
class AOAConditionTime final : public Norvo::AdsSystem::AdsCondition {
 public:
  bool CanShow() const override;
};

/// The game has been started as often as the remote configuration asks.
class AOAConditionNumberTimeOpenGame final : public Norvo::AdsSystem::AdsCondition {
 public:
  bool CanShow() const override;
};

/// The game has been started at least `minNumberTimeOpenGame` times.
class AdsConditionNumberTimeOpenGame final : public Norvo::AdsSystem::AdsCondition {
 public:
  bool CanShow() const override;
  void Describe(Fields& fields) override { fields("minNumberTimeOpenGame", minNumberTimeOpenGame); }

 private:
  int minNumberTimeOpenGame = 2;
};

/// The player has not had advertisements removed.
class AdsConditionRemovedAdsForever final : public Norvo::AdsSystem::AdsCondition {
 public:
  bool CanShow() const override;
};

}  // namespace rq
