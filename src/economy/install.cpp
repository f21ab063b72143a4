#include "economy/install.h"

#include "economy/items/game_item_data_handler.h"
#include "economy/items/game_item_table.h"
#include "engine/assets/types.h"

namespace rq {

void InstallEconomy() {
  Types::Register<GameItemSystem::GameItemTable>("GameItemTable");
  Types::Register<GameItemSystem::GameItemDataHandler>("GameItemDataHandler");
}

}  // namespace rq
