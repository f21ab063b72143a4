#pragma once

#include "games/quendle/trap/trap_base.h"

namespace rq::QuendleTrap {

/// Where a new trap stands, and the angle that turns its up direction into the play area.
struct TrapPlacement {
  /// Draws one on any edge of a play area that reaches `range` to each side of the origin.
  static TrapPlacement Pick(TrapMoveType moveType, Vec2 range, Vec2 player);

  Vec2 position{0};
  float angle = 0;
};

}  // namespace rq::QuendleTrap
