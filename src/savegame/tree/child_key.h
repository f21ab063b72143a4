#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "base/enum_names.h"

namespace rq::Norvo::SaveGameSystem {

/// A key as an argument: a text, which it does not copy, an integer's digits or an enumerator's name.
class ChildKey {
 public:
  ChildKey(std::string_view text) : borrowed(text) {}
  ChildKey(const std::string& text) : borrowed(text) {}
  ChildKey(const char* text) : borrowed(text ? text : "") {}
  ChildKey(std::integral auto number) : owned(std::to_string(number)) {}
  ChildKey(NamedEnum auto member) : owned(EnumName(member)) {}

  std::string_view Text() const { return owned.empty() ? borrowed : owned; }

 private:
  std::string_view borrowed;
  std::string owned;
};

}  // namespace rq::Norvo::SaveGameSystem
