#include "games/quendle/trap/trap_placement.h"

#include <array>

#include "base/random.h"

namespace rq::QuendleTrap {
namespace {

struct Edge {
  Vec2 side;    ///< From the centre to its middle, in half sizes of the play area.
  int along;    ///< The axis that it runs along.
  float reach;  ///< How far past the corners a trap may stand.
  float angle;
  float leastAngle;
  float mostAngle;
};

constexpr std::array<Edge, 4> kEdges{{
    {{0, 1}, 0, -0.5F, 180, 160, 180},
    {{0, -1}, 0, -0.5F, 0, -20, 20},
    {{-1, 0}, 1, 0.5F, -90, -110, -70},
    {{1, 0}, 1, 0.5F, 90, 70, 110},
}};

}  // namespace

TrapPlacement TrapPlacement::Pick(TrapMoveType moveType, Vec2 range, Vec2 player) {
  const Edge& edge = kEdges[Random::Range(0, static_cast<int>(kEdges.size()))];
  const float limit = range[edge.along] + edge.reach;

  TrapPlacement placement{edge.side * range, edge.angle};
  placement.position[edge.along] =
      moveType == TrapMoveType::TargetPlayer ? player[edge.along] : Random::Range(-limit, limit);
  if (moveType == TrapMoveType::RandomPosAndRos) placement.angle = Random::Range(edge.leastAngle, edge.mostAngle);
  return placement;
}

}  // namespace rq::QuendleTrap
