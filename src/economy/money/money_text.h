#pragma once

#include <string>
#include <string_view>

#include "economy/money/money_transaction.h"

namespace rq::DataSystem::Money {
namespace MoneyExtension {

/// "coin" or "gem", in any case. Another text is logged and gives `Null`.
MoneyType FromString(std::string_view text);
/// The rich-text tag of the currency's picture.
std::string GetTextIcon(MoneyType type);

/// The amount with at most two decimals: alone, followed by the icon, or after the icon.
std::string ToString(MoneyType type, const Decimal& amount, bool thousandsSeparator);
std::string ToStringWithIcon(MoneyType type, const Decimal& amount, bool thousandsSeparator);
std::string ToStringWithIconReverse(MoneyType type, const Decimal& amount, bool thousandsSeparator);

}  // namespace MoneyExtension

namespace MoneyFormat {

/// Every digit that the amount has.
inline std::string Format(const Decimal& amount) { return amount.ToString(); }

}  // namespace MoneyFormat
}  // namespace rq::DataSystem::Money
