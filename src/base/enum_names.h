#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

namespace rq {

/// An enumeration listed with BOOST_DESCRIBE_ENUM or BOOST_DESCRIBE_NESTED_ENUM, or made by BOOST_DEFINE_ENUM_CLASS.
template <class E>
concept NamedEnum = std::is_enum_v<E> && boost::describe::has_describe_enumerators<E>::value;

/// Calls `visit(value, name)` for each member, in the order listed.
template <NamedEnum E, class Visit>
constexpr void ForEachEnumerator(Visit visit) {
  [&]<template <class...> class List, class... Members>(List<Members...>) {
    (visit(Members::value, std::string_view(Members::name)), ...);
  }(boost::describe::describe_enumerators<E>());
}

/// The member's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
  std::string_view found;
  ForEachEnumerator<E>([&](E member, std::string_view name) {
    if (member == value && found.empty()) found = name;
  });
  return found.empty() ? std::to_string(static_cast<long long>(value)) : std::string(found);
}

/// The member of exactly that name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
  std::optional<E> found;
  ForEachEnumerator<E>([&](E member, std::string_view name) {
    if (name == text) found = member;
  });
  return found;
}

/// Every member, in the order listed.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  ForEachEnumerator<E>([&](E member, std::string_view) { values.push_back(member); });
  return values;
}

}  // namespace rq
