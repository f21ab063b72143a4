#pragma once

#include <string>
#include <string_view>

namespace rq {
class Fields;
}

namespace rq::Norvo::AdsSystem {

/// A place for advertisements: its name in the game and the network's ad-unit id for it.
struct AdsPlacement {
  static constexpr const char* defaultName = "default";

  static AdsPlacement CreateDefault(std::string placementKey) { return {defaultName, std::move(placementKey)}; }
  static bool IsDefault(std::string_view placementName) { return placementName == defaultName; }
  bool IsDefault() const { return IsDefault(name); }

  void Describe(Fields& fields);
  bool operator==(const AdsPlacement&) const = default;

  std::string name = defaultName;
  std::string key;
};

}  // namespace rq::Norvo::AdsSystem
