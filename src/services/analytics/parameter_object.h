#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "services/boxed_value.h"

namespace rq::Norvo::AnalyticsSystem {

/// One named value of an event.
struct ParameterObject {
  std::string name;
  BoxedValue value;
};

using ParameterList = std::vector<ParameterObject>;
using ParameterDictionary = OrderedMap<std::string, BoxedValue>;

namespace AnalyticsUtility {

/// Each check writes an error line for what it rejects.
bool IsValidParameterName(const std::string& name);
/// It needs a name and a value, and a text must not be empty.
bool IsValidParameter(const ParameterObject& parameter);
/// The entries in their order; nothing unless all are valid.
std::optional<ParameterList> CheckValidAndConvertDictParameterToListParameter(const ParameterDictionary& dictParameter);

/// The value as an SDK's variant, widened if need be; nothing unless it is a number or a text.
template <class SdkValue>
std::optional<SdkValue> ConvertTo(const BoxedValue& value) {
  return std::visit(
      []<class T>(const T& held) -> std::optional<SdkValue> {
        if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, bool>) {
          return std::nullopt;
        } else {
          return held;
        }
      },
      value);
}

}  // namespace AnalyticsUtility
}  // namespace rq::Norvo::AnalyticsSystem
