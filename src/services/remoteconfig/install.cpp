/*
 * Registers the two remote-configuration components by name and adds the start-up hook, which has
 * to run before a game value is read because `GetValue` throws for an undeclared key.
 */
#include "services/remoteconfig/install.h"

#include "engine/assets/types.h"
#include "engine/host/application.h"
#include "services/remoteconfig/firebase_remote_config_service.h"
#include "services/remoteconfig/game_config_library.h"
#include "services/remoteconfig/remote_config_manager.h"

namespace rq {

void InstallRemoteConfig() {
  using namespace Norvo::RemoteConfigSystem;
  Types::Register<RemoteConfigManager>("RemoteConfigManager");
  Types::Register<RemoteConfigServices::FirebaseRemoteConfigService>("FirebaseRemoteConfigService");
  Application::AddStartupHook(GameConfigLibrary::AutoInitGameConfigManager);
}

}  // namespace rq
