#pragma once

#include <functional>
#include <string_view>

namespace rq::Norvo::RxSystem {

/// Stands for the absence of a value where a type is needed. All units are equal.
struct Unit {
  static constexpr Unit Default() { return {}; }
  constexpr std::string_view ToString() const { return "()"; }
  bool operator==(const Unit&) const = default;
};

}  // namespace rq::Norvo::RxSystem

template <>
struct std::hash<rq::Norvo::RxSystem::Unit> {
  size_t operator()(rq::Norvo::RxSystem::Unit) const { return 0; }
};
