#include "games/quendle/invaders/setup_border.h"

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "games/quendle/common/quendle_manager.h"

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
  const Vec2 range = Camera::Main()->ScreenToWorld(Screen::Size());
  Quendle::QuendleManager::instance->RangeMoveX = range.x;
  Quendle::QuendleManager::instance->RangeMoveY = range.y;
  wallTop->transform.SetPosition(Vec3(0, range.y, 0));
  wallLeft->transform.SetPosition(Vec3(-range.x, 0, 0));
  wallRight->transform.SetPosition(Vec3(range.x, 0, 0));
}

}  // namespace rq::QuendleInvaders
