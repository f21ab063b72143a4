/*
 * Places the top, left and right walls around the measured play area, once after a short wait and
 * again after each resize.
 */
#include "games/quendle/invaders/setup_border.h"

#include "games/quendle/common/quendle_manager.h"
#include "games/quendle/common/quendle_utility.h"

namespace rq::QuendleInvaders {
namespace {

constexpr float kSettleSeconds = 0.1F;

}  // namespace

void SetupBorder::Describe(Fields& fields) {
  fields("wallTop", wallTop);
  fields("wallLeft", wallLeft);
  fields("wallRight", wallRight);
}

Timeline SetupBorder::FitToScreen() const {
  co_await Seconds(kSettleSeconds);
  while (true) {
    const Vec2 range = Quendle::QuendleManager::instance->MeasurePlayArea(Vec2(0));
    // The range is measured from the centre: (3, 5) puts the top wall at y = 5 and the side walls
    // at x = -3 and x = 3.
    wallTop->transform.SetPosition(Vec3(0, range.y, 0));
    wallLeft->transform.SetPosition(Vec3(-range.x, 0, 0));
    wallRight->transform.SetPosition(Vec3(range.x, 0, 0));
    co_await QuendleUtility::UntilResized();
  }
}

}  // namespace rq::QuendleInvaders
