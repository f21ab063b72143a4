#pragma once

#include "services/run_long_component.h"

namespace rq {

/// Asks for an app-open advertisement at launch and on every resume; that format's conditions decide.
class AutoShowAppOpenAds final : public RunLongComponent<AutoShowAppOpenAds> {
 public:
  static bool IsIgnore() { return false; }

  void Describe(Fields& fields) override;

 private:
  void OnInstanceStart() override;
  void OnPause(bool paused) override;

  Timeline CheckWhenOpenApp();
  static Timeline CheckWhenResumeApp();

  bool showWhenOpenApp = true;
  float showWhenOpenAppTimeout = 10;  ///< Real seconds for one to become ready at launch.
  bool showEveryTimeResumeApp = true;
  TimelineHandle checkAndShowAdsWhenOpenAppCr;
  TimelineHandle checkAndShowAdsEveryTimeResumeAppCr;
};

}  // namespace rq
