/*
 * Converts between currency names, types and the text shown for an amount. The two icon variants
 * join the same number and tag in opposite orders.
 */
#include "economy/money/money_text.h"

#include "base/invariant.h"
#include "base/invariant_format.h"
#include "base/log.h"

namespace rq::DataSystem::Money::MoneyExtension {

// Lowercasing first lets "GEM" match, and the log shows the lowercased name.
MoneyType FromString(std::string_view text) {
  const std::string name = Invariant::ToLower(text);
  if (name == "coin") return MoneyType::Coin;
  if (name == "gem") return MoneyType::Gem;
  Log::Error("Chưa code loại money này: {}", name);
  return MoneyType::Null;
}

// A type that is no currency gives the plain text " Null" instead of a tag.
std::string GetTextIcon(MoneyType type) {
  if (type == MoneyType::Coin) return R"(<sprite="coin" index=0>)";
  return type == MoneyType::Gem ? R"(<sprite="gem" index=0>)" : " Null";
}

// The type does not affect the number: 1234.5 becomes "1,234.5" with separators and "1234.5"
// without.
std::string ToString(MoneyType, const Decimal& amount, bool thousandsSeparator) {
  return Invariant::Format(thousandsSeparator ? "{0:#,##0.##}" : "{0:0.##}", amount);
}

std::string ToStringWithIcon(MoneyType type, const Decimal& amount, bool thousandsSeparator) {
  return ToString(type, amount, thousandsSeparator) + GetTextIcon(type);
}

std::string ToStringWithIconReverse(MoneyType type, const Decimal& amount, bool thousandsSeparator) {
  return GetTextIcon(type) + ToString(type, amount, thousandsSeparator);
}

}  // namespace rq::DataSystem::Money::MoneyExtension
