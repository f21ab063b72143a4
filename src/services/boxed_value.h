#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace rq::Norvo {

/// An event's parameter or a configuration value, in its own kind; or none.
using BoxedValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;

inline bool IsNull(const BoxedValue& value) { return std::holds_alternative<std::monostate>(value); }

/// What messages call the value's kind.
inline std::string_view TypeNameOf(const BoxedValue& value) {
  constexpr std::array kNames{"Null", "Boolean", "Int32", "Int64", "Single", "Double", "String"};
  return kNames[value.index()];
}

}  // namespace rq::Norvo
