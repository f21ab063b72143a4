/*
 * Registers four types under fixed names with `Types`, where `GameItemRow::DataHandler` looks up
 * handler classes, so this must run before a row first needs its handler.
 */
#include "economy/install.h"

#include "economy/display/game_item_emission_and_fly_effect_ui.h"
#include "economy/display/money_displayer.h"
#include "economy/items/game_item_data_handler.h"
#include "economy/items/game_item_table.h"
#include "engine/assets/types.h"

namespace rq {

void InstallEconomy() {
  Types::Register<GameItemSystem::GameItemTable>("GameItemTable");
  Types::Register<GameItemSystem::GameItemDataHandler>("GameItemDataHandler");
  Types::Register<MoneyDisplayerSystem::MoneyDisplayer>("MoneyDisplayer");
  Types::Register<Norvo::UI::GameItemEmissionAndFlyEffectUI>("GameItemEmissionAndFlyEffectUI");
}

}  // namespace rq
