#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace rq {

/// An analytics service that takes custom events and nothing else.
class EngineAnalyticsSdk {
 public:
  using Value = std::variant<std::int32_t, std::int64_t, float, double, std::string>;

  /// The implementation that this build is linked with.
  static EngineAnalyticsSdk& Instance();
  virtual ~EngineAnalyticsSdk() = default;

  virtual void CustomEvent(const std::string& name, const std::map<std::string, Value>& data) = 0;
};

}  // namespace rq
