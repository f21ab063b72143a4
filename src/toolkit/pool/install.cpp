/*
 * Registers PoolManager under its type name and books AutoInit to run as a start-up hook.
 */
#include "toolkit/pool/install.h"

#include "engine/assets/types.h"
#include "engine/host/application.h"
#include "toolkit/pool/pool_manager.h"

namespace rq {

void InstallPools() {
  Types::Register<Norvo::PoolSystem::PoolManager>("PoolManager");
  Application::AddStartupHook(Norvo::PoolSystem::PoolManager::AutoInit);
}

}  // namespace rq
