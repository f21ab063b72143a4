/*
 * Keeps the place and the reason of a request as two entries of a plain string map, under keys
 * that only this code spells out. A missing entry reads as no value, which differs from an entry
 * with an empty text.
 */
#include "services/ads/ads_parameters.h"

namespace rq::Norvo::AdsSystem::Core {
namespace {

constexpr const char* kWhere = "where";
constexpr const char* kReason = "reason";

std::optional<std::string> Find(const AdsParameters& parameters, const char* key) {
  const auto found = parameters.find(key);
  return found == parameters.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

AdsParameters ParametersWhereReason::Create(const std::string& where, const std::string& reason) {
  AdsParameters parameters;
  // Without the entry, `Where()` later gives `nullopt` rather than an empty string.
  if (!where.empty()) parameters[kWhere] = where;
  if (!reason.empty()) parameters[kReason] = reason;
  return parameters;
}

std::optional<std::string> AdsEventDataBase::Where() const { return Find(parameters, kWhere); }

std::optional<std::string> AdsEventDataBase::Reason() const { return Find(parameters, kReason); }

// Unlike `Create`, the setters store an empty text as an entry, and they replace an earlier value.
void AdsEventDataBase::SetWhere(std::string where) { parameters[kWhere] = std::move(where); }

void AdsEventDataBase::SetReason(std::string reason) { parameters[kReason] = std::move(reason); }

}  // namespace rq::Norvo::AdsSystem::Core
