#pragma once

#include "base/enum_names.h"

namespace rq {
class Fields;
}

namespace rq::Norvo::AdsSystem {

BOOST_DEFINE_ENUM_CLASS(BannerPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight)
BOOST_DEFINE_ENUM_CLASS(MRecPosition, TopLeft, TopCenter, TopRight, CenterLeft, Centered, CenterRight, BottomLeft,
                        BottomCenter, BottomRight)

/// A banner's size in the networks' units. A smart one leaves the size to the network.
struct BannerSize {
  static const BannerSize Banner, MediumRectangle, IABBanner, Leaderboard, SmartBanner;

  constexpr BannerSize() = default;
  constexpr BannerSize(int width, int height) : width(width), height(height) {}
  constexpr explicit BannerSize(bool isSmartBanner) : isSmartBanner(isSmartBanner) {}

  void Describe(Fields& fields);

  bool isSmartBanner = false;
  int width = 0;
  int height = 0;
};

inline constexpr BannerSize BannerSize::Banner{320, 50};
inline constexpr BannerSize BannerSize::MediumRectangle{300, 250};
inline constexpr BannerSize BannerSize::IABBanner{468, 60};
inline constexpr BannerSize BannerSize::Leaderboard{728, 90};
inline constexpr BannerSize BannerSize::SmartBanner{true};

/// A medium rectangle's size in the networks' units.
struct MRecSize {
  static const MRecSize Default;

  void Describe(Fields& fields);

  int width = 300;
  int height = 250;
};

inline constexpr MRecSize MRecSize::Default{};

}  // namespace rq::Norvo::AdsSystem
