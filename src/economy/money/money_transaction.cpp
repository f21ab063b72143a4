/*
 * Keeps a transaction's where and reason in its general parameter map, under two keys that the
 * writers and readers here share.
 */
#include "economy/money/money_transaction.h"

#include "base/errors.h"

namespace rq::DataSystem::Money {
namespace {

constexpr const char* kWhere = "where";
constexpr const char* kReason = "reason";

// A missing entry is a normal answer, but a number or flag under the key throws instead of being
// converted.
std::optional<std::string> TextOf(const MoneyParameters& parameters, const std::string& name) {
  const auto found = parameters.find(name);
  if (found == parameters.end()) return std::nullopt;
  if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
  throw InvalidCastError("This parameter is not a text: " + name);
}

}  // namespace

MoneyParameters ParametersWhereReason::Create(std::string_view where, std::string_view reason) {
  MoneyParameters parameters;
  // An empty text leaves no entry, so `Where` later gives no value rather than an empty string.
  if (!where.empty()) parameters[kWhere] = std::string(where);
  if (!reason.empty()) parameters[kReason] = std::string(reason);
  return parameters;
}

std::optional<std::string> MoneyTransactionData::Where() const { return TextOf(parameters, kWhere); }

std::optional<std::string> MoneyTransactionData::Reason() const { return TextOf(parameters, kReason); }

// Replaces whatever the key held, even a value that is not text, and unlike `Create` it stores an
// empty text too.
void MoneyTransactionData::SetWhere(std::string where) { parameters[kWhere] = std::move(where); }

void MoneyTransactionData::SetReason(std::string reason) { parameters[kReason] = std::move(reason); }

}  // namespace rq::DataSystem::Money
