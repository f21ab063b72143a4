#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/enum_names.h"
#include "sdk/ad_error.h"

namespace rq {

/// The calls that the game makes on AdMob. Its callbacks arrive on a thread of the SDK.
class AdMobSdk {
 public:
  enum class ChildDirected { Unspecified = -1, False, True };
  BOOST_DESCRIBE_NESTED_ENUM(ChildDirected, Unspecified, False, True)

  enum class Position { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };
  BOOST_DESCRIBE_NESTED_ENUM(Position, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight)

  /// A banner's size. An adaptive one is as wide as the screen and has a height of the network's choosing.
  struct Size {
    bool adaptive = false;
    int width = 0;
    int height = 0;
  };

  /// What one impression earned, and through which mediation adapter.
  struct Payment {
    std::int64_t micros = 0;
    std::string currency;
    std::string adapterClassName;
  };

  /// The callbacks of one advertisement; any may be empty. Only a banner reports its load here.
  struct Listener {
    std::function<void()> loaded;
    std::function<void(const AdError&)> loadFailed;
    std::function<void()> opened;
    std::function<void(const AdError&)> failedToShow;
    std::function<void()> closed;
    std::function<void(const Payment&)> paid;
  };

  /// A loaded full-screen advertisement.
  class Ad {
   public:
    virtual ~Ad() = default;
    virtual void SetListener(Listener listener) = 0;
    /// `rewarded` may be empty; it is called when the player has earned a rewarded advertisement's reward.
    virtual void Show(std::function<void()> rewarded) = 0;
    virtual void Destroy() = 0;
  };

  /// A banner's view.
  class Banner {
   public:
    virtual ~Banner() = default;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
  };

  /// Told how a load ended. It may be given both an advertisement and an error, or neither.
  using LoadCallback = std::function<void(const std::shared_ptr<Ad>&, const std::optional<AdError>&)>;

  /// The implementation that this build is linked with.
  static AdMobSdk& Instance();
  virtual ~AdMobSdk() = default;

  virtual void SetPauseOnBackground(bool pause) = 0;
  virtual void SetChildDirected(ChildDirected treatment) = 0;
  virtual void Initialize(std::function<void()> initialized) = 0;

  virtual void LoadInterstitial(const std::string& adUnitId, LoadCallback done) = 0;
  virtual void LoadRewarded(const std::string& adUnitId, LoadCallback done) = 0;
  virtual void LoadAppOpen(const std::string& adUnitId, bool portrait, LoadCallback done) = 0;
  virtual std::unique_ptr<Banner> CreateBanner(const std::string& adUnitId, Size size, Position position,
                                               Listener listener) = 0;
};

}  // namespace rq
