#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "base/enum_names.h"
#include "base/task.h"

namespace rq {

/// The calls that the game makes on Firebase Remote Config. Its tasks end on a thread of the SDK.
class FirebaseRemoteConfigSdk {
 public:
  enum class FetchStatus { Success, Failure, Pending };
  BOOST_DESCRIBE_NESTED_ENUM(FetchStatus, Success, Failure, Pending)

  enum class FailureReason { Invalid, Throttled, Error };
  BOOST_DESCRIBE_NESTED_ENUM(FailureReason, Invalid, Throttled, Error)

  /// The implementation that this build is linked with.
  static FirebaseRemoteConfigSdk& Instance();
  virtual ~FirebaseRemoteConfigSdk() = default;

  /// Fetches the values unless those at hand are younger than `cacheExpiry`.
  virtual Task<> Fetch(std::chrono::minutes cacheExpiry) = 0;
  virtual FetchStatus LastFetchStatus() const = 0;
  virtual FailureReason LastFailureReason() const = 0;
  /// Makes the fetched values the ones that are read.
  virtual Task<> Activate() = 0;

  virtual bool HasKey(const std::string& key) const = 0;
  /// The active value of `key`. Each throws when there is none or it cannot be read as that type.
  virtual bool Boolean(const std::string& key) const = 0;
  virtual std::int64_t Integer(const std::string& key) const = 0;
  virtual double Number(const std::string& key) const = 0;
  virtual std::string Text(const std::string& key) const = 0;
};

}  // namespace rq
