#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "sdk/ad_error.h"

namespace rq {

/// The calls that the game makes on AppLovin MAX. Any thread may make them; callbacks arrive on a thread of the SDK.
class MaxSdk {
 public:
  enum class ConsentDialogState { Unknown, Applies, DoesNotApply };
  BOOST_DESCRIBE_NESTED_ENUM(ConsentDialogState, Unknown, Applies, DoesNotApply)

  enum class Format { Banner, Interstitial, Rewarded, AppOpen, MRec, CrossPromo, RewardedInterstitial };
  BOOST_DESCRIBE_NESTED_ENUM(Format, Banner, Interstitial, Rewarded, AppOpen, MRec, CrossPromo, RewardedInterstitial)

  enum class Position {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Centered,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
  };
  BOOST_DESCRIBE_NESTED_ENUM(Position, TopLeft, TopCenter, TopRight, CenterLeft, Centered, CenterRight, BottomLeft,
                             BottomCenter, BottomRight)

  /// A banner or MRec is `Expanded` and `Collapsed` where a full-screen advertisement is `Displayed` and `Hidden`.
  enum class Event {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    ReceivedReward,
    Hidden,
    Expanded,
    Collapsed,
    RevenuePaid
  };

  /// What the SDK found out while it started.
  struct Configuration {
    ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
  };

  /// Something that happened to an ad unit. `error` comes with the failures, the last three with `RevenuePaid`.
  struct Report {
    Event event;
    std::string adUnitId;
    AdError error;
    std::string adFormat;
    std::string networkName;
    double revenue = 0;
  };

  using Listener = std::function<void(const Report&)>;
  /// Keeps a listener subscribed for as long as it is held.
  using Subscription = std::shared_ptr<const Listener>;

  /// The implementation that this build is linked with.
  static MaxSdk& Instance();
  virtual ~MaxSdk() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void Initialize(const std::vector<std::string>& adUnitIds,
                          std::function<void(const Configuration&)> initialized) = 0;
  virtual void SetHasUserConsent(bool consent) = 0;
  virtual void ShowMediationDebugger() = 0;

  /// Follows the reports of every ad unit of the format.
  [[nodiscard]] virtual Subscription Listen(Format format, Listener listener) = 0;

  /// Loads a full-screen advertisement.
  virtual void Load(Format format, const std::string& adUnitId) = 0;
  /// Makes and loads the view of a banner or MRec.
  virtual void CreateView(Format format, const std::string& adUnitId, Position position) = 0;
  virtual void Show(Format format, const std::string& adUnitId) = 0;
  virtual void HideView(Format format, const std::string& adUnitId) = 0;
};

}  // namespace rq
