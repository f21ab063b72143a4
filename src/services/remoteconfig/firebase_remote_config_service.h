#pragma once

#include "services/remoteconfig/remote_config_service.h"

namespace rq::Norvo::RemoteConfigSystem::RemoteConfigServices {

/// Remote values from Firebase Remote Config.
class FirebaseRemoteConfigService final : public RemoteConfigService {
 public:
  WaitToken<bool> Initialize() override;
  WaitToken<bool> FetchConfig() override;
  std::optional<BoxedValue> TryGetValue(const std::string& key, const BoxedValue& like) override;

  void Describe(Fields& fields) override { fields("expiredMinutes", expiredMinutes); }

 private:
  Timeline Fetch(WaitToken<bool> fetched);

  int expiredMinutes = 0;  ///< How old the SDK's cached values may be.
};

}  // namespace rq::Norvo::RemoteConfigSystem::RemoteConfigServices
