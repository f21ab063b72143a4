#pragma once

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "services/analytics/analytics_manager.h"

namespace rq::Norvo::AnalyticsSystem {

/// A user property that is sent only when it differs from the last value that the manager accepted.
template <class T>
class UserProperty {
 public:
  UserProperty(std::string name, T initialValue) : name(std::move(name)), lastValue(std::move(initialValue)) {}

  const T& LastValue() const { return lastValue; }

  void SetIfChanged(const T& currentValue) { SetIfChanged_PadLeft(currentValue, 0); }

  /// Sends the value's text padded on the left to `totalWidth` characters.
  void SetIfChanged_PadLeft(const T& currentValue, int totalWidth, char paddingChar = ' ') {
    if (currentValue == lastValue) return;
    std::string text = fmt::format("{}", currentValue);
    text.insert(0, std::max<std::ptrdiff_t>(totalWidth - std::ssize(text), 0), paddingChar);
    if (AnalyticsManager::SetUserProperty(name, text)) lastValue = currentValue;
  }

 private:
  std::string name;
  T lastValue;
};

}  // namespace rq::Norvo::AnalyticsSystem
