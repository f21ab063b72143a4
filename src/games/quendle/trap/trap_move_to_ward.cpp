#include "games/quendle/trap/trap_move_to_ward.h"

#include <cmath>

#include "games/quendle/common/quendle_manager.h"
#include "games/quendle/trap/trap_base.h"
#include "games/quendle/trap/trap_di.h"

namespace rq::QuendleTrap {
namespace {

/// A trap aimed at a player who hugs a wall runs along the very edge, and rounding must not push it out.
constexpr float kEdgeSlack = 0.001F;

}  // namespace

void TrapMoveToWard::Describe(Fields& fields) {
  fields("speed", speed);
  fields("trapClass", trapClass);
  fields("trapBase", trapBase);
  fields("targetObj", targetObj);
}

void TrapMoveToWard::Update() {
  Transform& transform = GetTransform();
  const Vec3 position = transform.Position() + transform.Up() * (speed * Time::Delta() * QuendleTrapDI::TrapSpeed());
  transform.SetPosition(position);

  const auto& round = *Quendle::QuendleManager::instance;
  const bool outside =
      std::abs(position.x) > round.RangeMoveX + kEdgeSlack || std::abs(position.y) > round.RangeMoveY + kEdgeSlack;
  if (outside && trapBase) trapBase->OnComplete();
}

}  // namespace rq::QuendleTrap
