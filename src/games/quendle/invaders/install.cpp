/*
 * Pairs each type with a string key that equals its class name without the namespace. Two classes
 * of the same name in different namespaces would therefore ask for the same key.
 */
#include "games/quendle/invaders/install.h"

#include "engine/assets/types.h"
#include "games/quendle/invaders/guide_line.h"
#include "games/quendle/invaders/invaders_manager.h"
#include "games/quendle/invaders/invaders_resource.h"
#include "games/quendle/invaders/knife_pick.h"
#include "games/quendle/invaders/movers.h"
#include "games/quendle/invaders/object_pool_manager.h"
#include "games/quendle/invaders/player_invaders.h"
#include "games/quendle/invaders/quendle_booster.h"
#include "games/quendle/invaders/quendle_boss.h"
#include "games/quendle/invaders/setup_border.h"
#include "games/quendle/invaders/wave_table.h"

namespace rq {

// The using directive ends with this function, so the names it brings in stay out of the rest of
// rq.
void InstallQuendleInvaders() {
  using namespace QuendleInvaders;
  // The keys are plain strings and do not follow a renamed class, so a lookup by key works only
  // while the string here stays the same.
  Types::Register<GameDataTable::QuendleInvaderWaveTable>("QuendleInvaderWaveTable");
  Types::Register<QuendleInvadersResource>("QuendleInvadersResource");
  Types::Register<QuendleInvaders::UI::QuendleInvadersManager>("QuendleInvadersManager");
  Types::Register<QuendleBooster>("QuendleBooster");
  Types::Register<QuendleEnemy>("QuendleEnemy");
  Types::Register<QuendleBoss>("QuendleBoss");
  Types::Register<MoveToWard>("MoveToWard");
  Types::Register<MoveRandomTarget>("MoveRandomTarget");
  Types::Register<KnifePick>("KnifePick");
  Types::Register<KnifeBullet>("KnifeBullet");
  Types::Register<PlayerInvadersBase>("PlayerInvadersBase");
  Types::Register<PlayerInvadersHitbox>("PlayerInvadersHitbox");
  Types::Register<SetupBorder>("SetupBorder");
  Types::Register<Quendle::ObjectPoolManager>("ObjectPoolManager");
  Types::Register<Quendle::GuideLine>("GuideLine");
  Types::Register<Quendle::Guide>("Guide");
}

}  // namespace rq
