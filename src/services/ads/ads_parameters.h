#pragma once

#include <map>
#include <optional>
#include <string>

namespace rq::Norvo::AdsSystem {

/// What travels with one request into each of its events; empty for none.
using AdsParameters = std::map<std::string, std::string>;

namespace Core {

namespace ParametersWhereReason {

/// Parameters that say which place in the game asks, and why. An empty text is left out.
AdsParameters Create(const std::string& where, const std::string& reason);

}  // namespace ParametersWhereReason

/// The base of every event record of a request.
struct AdsEventDataBase {
  std::optional<std::string> Where() const;
  std::optional<std::string> Reason() const;
  void SetWhere(std::string where);
  void SetReason(std::string reason);

  AdsParameters parameters;
};

}  // namespace Core
}  // namespace rq::Norvo::AdsSystem
