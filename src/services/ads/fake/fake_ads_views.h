#pragma once

#include "engine/scene/component.h"

namespace rq {
class Button;
class Text;
}  // namespace rq

namespace rq::Norvo::AdsSystem::AdsServices::Fake {

/// A placeholder whose buttons let the tester pick how the show ends.
class FakeAdsChoiceUI : public Component {
 protected:
  /// Makes a click on `button` close the view and then run `action`, once.
  void Wire(Ref<Button> button, Action& action);

 private:
  virtual void ClearActions() = 0;
};

/// The placeholder of an interstitial or a rewarded advertisement.
class FakeAdsFullScreenUI final : public FakeAdsChoiceUI {
 public:
  void Open(std::string_view title);
  void Describe(Fields& fields) override;

  Action skip;
  Action finish;
  Action fail;

 private:
  void Awake() override;
  void ClearActions() override { skip = finish = fail = nullptr; }

  Ref<Button> buttonSkip;
  Ref<Button> buttonFinish;
  Ref<Button> buttonFail;
  Ref<Text> textTitleAds;
};

/// The placeholder of an app-open advertisement.
class FakeAdsAppOpenUI final : public FakeAdsChoiceUI {
 public:
  void Open() { Object().SetActive(true); }
  void Describe(Fields& fields) override;

  Action success;
  Action failed;

 private:
  void Awake() override;
  void ClearActions() override { success = failed = nullptr; }

  Ref<Text> textAppName;
  Ref<Button> buttonSuccess;
  Ref<Button> buttonFailed;
};

/// The placeholder of a banner.
class FakeAdsBannerUI final : public Component {
 public:
  void Open() { Object().SetActive(true); }
  void Close() { Object().SetActive(false); }
  bool IsOpening() const { return Object().IsActive(); }
};

}  // namespace rq::Norvo::AdsSystem::AdsServices::Fake
