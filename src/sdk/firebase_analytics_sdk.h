#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace rq {

/// The calls that the game makes on Firebase Analytics.
class FirebaseAnalyticsSdk {
 public:
  /// One named value of an event.
  struct Parameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
  };

  /// The implementation that this build is linked with.
  static FirebaseAnalyticsSdk& Instance();
  virtual ~FirebaseAnalyticsSdk() = default;

  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace rq
