/*
 * Makes the trap game's resource, table, manager, player parts and traps known to the engine's
 * type registry under fixed names.
 */
#include "games/quendle/trap/install.h"

#include "engine/assets/types.h"
#include "games/quendle/trap/loose_part.h"
#include "games/quendle/trap/player_hitbox.h"
#include "games/quendle/trap/player_move.h"
#include "games/quendle/trap/trap_base.h"
#include "games/quendle/trap/trap_manager.h"
#include "games/quendle/trap/trap_move_to_ward.h"
#include "games/quendle/trap/trap_resource.h"
#include "games/quendle/trap/trap_table.h"

namespace rq {

// The names are plain strings, so renaming a class doesn't change the name it is registered under.
// Each concrete trap has its own entry beside TrapBase, even TrapKnife, which adds no members.
void InstallQuendleTrap() {
  Types::Register<QuendleTrap::QuendleTrapResource>("QuendleTrapResource");
  Types::Register<QuendleTrap::GameDataTable::QuendleTrapTable>("QuendleTrapTable");
  Types::Register<QuendleTrap::UI::QuendleTrapManager>("QuendleTrapManager");
  Types::Register<QuendleTrap::PlayerMove>("PlayerMove");
  Types::Register<QuendleTrap::PlayerHitbox>("PlayerHitbox");
  Types::Register<QuendleTrap::LoosePart>("LoosePart");
  Types::Register<QuendleTrap::TrapBase>("TrapBase");
  Types::Register<QuendleTrap::TrapKnife>("TrapKnife");
  Types::Register<QuendleTrap::TrapLaser>("TrapLaser");
  Types::Register<QuendleTrap::TrapMoveToWard>("TrapMoveToWard");
}

}  // namespace rq
