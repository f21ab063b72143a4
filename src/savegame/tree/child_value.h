#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "base/date_time.h"
#include "base/decimal.h"

namespace rq::Norvo::SaveGameSystem {

/// A date-time that is stored and read as a date.
struct DateOnly {
  explicit operator DateTime() const { return value; }
  bool operator==(const DateOnly&) const = default;

  DateTime value;
};

/// A date-time that is stored and compared as a time of day.
struct TimeOnly {
  explicit operator DateTime() const { return value; }

  DateTime value;
};

/// A value of one of the kinds that a container can hold a list of.
using ChildValue =
    std::variant<std::optional<std::string>, int, float, std::int64_t, Decimal, bool, DateTime, DateOnly, TimeOnly>;

/// The alternative of `ChildValue` that holds a `T`.
template <class T>
T ChildValueAs(const ChildValue& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    return std::get<std::optional<std::string>>(value).value_or("");
  } else {
    return std::get<T>(value);
  }
}

}  // namespace rq::Norvo::SaveGameSystem
