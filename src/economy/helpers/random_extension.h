#pragma once

#include <optional>
#include <ranges>
#include <type_traits>

#include "base/errors.h"
#include "base/random.h"

/// Weighted picks from a map, or a list of pairs, from keys to percentages. A weight may also be an inner map's entry
/// "ti_le" (`KeyNotFoundError` when that is missing). Weights that add up to 100 always pick a key.
namespace rq::RandomExtension {

template <class Table>
using KeyOf = std::remove_const_t<typename std::ranges::range_value_t<Table>::first_type>;

template <class Value>
float WeightOf(const Value& value) {
  if constexpr (std::is_arithmetic_v<Value>) {
    return static_cast<float>(value);
  } else {
    const auto found = value.find("ti_le");
    if (found == value.end()) throw KeyNotFoundError("The table has no entry \"ti_le\"");
    return found->second;
  }
}

/// The key in whose share of the hundred `draw` falls, if any.
template <class Table>
std::optional<KeyOf<Table>> KeyAt(const Table& table, float draw) {
  constexpr float kWhole = 100;
  // Shares such as thirds fall a hair short of the whole once they are floats.
  constexpr float kNearlyWhole = kWhole - 1e-4F;
  double sum = 0;
  for (const auto& [key, value] : table) {
    sum += WeightOf(value);
    if (sum > draw || sum >= kNearlyWhole) return key;
  }
  return std::nullopt;
}

/// Draws below 100.
template <class Table>
std::optional<KeyOf<Table>> Pick(const Table& table) {
  return KeyAt(table, 100 * Random::Value());
}

/// `defaultValue` when no key is picked.
template <class Table>
KeyOf<Table> RandomFromBangTiLe(const Table& table, const KeyOf<Table>& defaultValue) {
  return Pick(table).value_or(defaultValue);
}

/// When no key is picked: -1 for integer keys, otherwise nothing.
template <class Table>
auto RandomFromBangTiLe(const Table& table) {
  if constexpr (std::is_integral_v<KeyOf<Table>>) {
    return RandomFromBangTiLe(table, -1);
  } else {
    return Pick(table);
  }
}

}  // namespace rq::RandomExtension
