/*
 * Reads and writes plain values as other types, going through text where the kinds differ. Getters
 * use a held number directly and otherwise parse what `Value` returns. Setters pass text to
 * `SetValue`, which converts it to the kind the node already has, unless they can store a number
 * directly or have to `Attach` a new value for a placeholder.
 */
#include "base/invariant.h"
#include "base/truncate.h"
#include "savegame/json/sg_json_body.h"

namespace rq::Norvo::SaveGameSystem {
namespace {

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = Invariant::ToLower(Invariant::Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

}  // namespace

std::string SGJsonNode::Value() const {
  if (const auto* text = As<std::string>()) return *text;
  if (const auto* number = As<double>()) return Invariant::Text(*number);
  if (const auto* flag = As<bool>()) return *flag ? "True" : "False";
  return IsNull() ? "null" : "";
}

double SGJsonNode::AsDouble() const {
  if (IsPlaceholder()) return Attach(0).AsDouble();
  if (const auto* number = As<double>()) return *number;
  return Invariant::ParseDouble(Value()).value_or(0);
}

int SGJsonNode::AsInt() const { return Truncate<int>(AsDouble()); }

std::int64_t SGJsonNode::AsLong() const {
  if (IsPlaceholder()) return Attach(std::int64_t{0}).AsLong();
  // Text is parsed as an integer and not by way of a double, so digits beyond 2^53 survive.
  return IsNumber() ? Truncate<std::int64_t>(AsDouble()) : Invariant::ParseLong(Value()).value_or(0);
}

std::uint64_t SGJsonNode::AsULong() const {
  // A negative number goes through the signed reader and wraps: -1 gives 18446744073709551615.
  if (IsPlaceholder() || (IsNumber() && AsDouble() < 0)) return static_cast<std::uint64_t>(AsLong());
  return IsNumber() ? Truncate<std::uint64_t>(AsDouble()) : Invariant::ParseULong(Value()).value_or(0);
}

bool SGJsonNode::AsBool() const {
  if (IsPlaceholder()) return Attach(false).AsBool();
  const std::string text = Value();
  // `ParseBool` ignores case, which the "False" from `Value` relies on. Other text counts by its
  // length alone, so "0" is true.
  return !IsNull() && ParseBool(text).value_or(!text.empty());
}

void SGJsonNode::SetValue(std::string_view text) const {
  if (IsPlaceholder()) Attach(std::string(text));
  if (auto* held = As<std::string>()) *held = text;
  // Text that does not parse leaves the old value. Containers and nulls match none of these kinds
  // and stay as they are.
  if (auto* number = As<double>()) *number = Invariant::ParseDouble(text).value_or(*number);
  if (auto* flag = As<bool>()) *flag = ParseBool(text).value_or(*flag);
}

void SGJsonNode::SetAsDouble(double value) const {
  if (IsPlaceholder()) {
    Attach(value);
  } else if (auto* number = As<double>()) {
    *number = value;
  } else {
    SetValue(Invariant::Text(value));
  }
}

template <class Integer>
void SGJsonNode::SetAsInteger(Integer value) const {
  if (IsPlaceholder()) {
    Attach(value);
  } else {
    // A string node keeps every digit this way; a number node parses the text back into a double.
    SetValue(std::to_string(value));
  }
}

void SGJsonNode::SetAsLong(std::int64_t value) const { SetAsInteger(value); }

void SGJsonNode::SetAsULong(std::uint64_t value) const { SetAsInteger(value); }

void SGJsonNode::SetAsBool(bool value) const {
  if (IsPlaceholder()) {
    Attach(value);
  } else {
    SetValue(value ? "true" : "false");
  }
}

}  // namespace rq::Norvo::SaveGameSystem
