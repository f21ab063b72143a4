/*
 * Draws a dotted line by taking dots from the shared pool, placing them one by one and keeping
 * each in guideList until Release hands them back. Both public drawing calls end in PlaceRow,
 * which steps along a direction and lets Place fetch and show each dot. Neither call clears the
 * old line, so a caller that redraws every frame has to call Release first.
 */
#include "games/quendle/invaders/guide_line.h"

#include <limits>

#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/quendle/common/quendle_manager.h"
#include "games/quendle/invaders/object_pool_manager.h"

namespace rq::Quendle {
namespace {

constexpr int kShortDots = 50;
constexpr int kStraightDots = 200;
constexpr int kBounceDots = 100;
constexpr float kCastGaps = 2000;
constexpr float kDotDepth = 20;
constexpr float kEndless = std::numeric_limits<float>::infinity();

}  // namespace

void Guide::Describe(Fields& fields) { fields("spriteRenderer", spriteRenderer); }

void Guide::SetShown(bool shown) const { spriteRenderer->SetEnabled(shown); }

void GuideLine::Describe(Fields& fields) {
  fields("gap", gap);
  fields("radius", radius);
}

void GuideLine::Release() {
  for (const Ref<Guide> dot : guideList) ObjectPoolManager::Instance()->Release(dot->Object());
  guideList.clear();
}

void GuideLine::SetGuideShort(Vec2 target, Vec2 start, Vec2 dir) {
  PlaceRow(start, dir, glm::distance(start, target), kShortDots);
}

void GuideLine::UpdateGuideLine(Vec2 ballPos, Vec2 dir) {
  const auto hit = Physics2D::CircleCast(ballPos, radius, dir, gap * kCastGaps, LayerMask::Of("Border"));
  if (!hit) {
    PlaceRow(ballPos, dir, kEndless, kStraightDots);
    return;
  }
  const Vec2 bouncedDir = glm::reflect(dir, hit->normal);
  const Vec2 bouncePoint = hit->point + Vec2(0, bouncedDir.y * gap);
  if (SetGuide(*hit, ballPos, dir, bouncePoint)) SetLastGuide(bouncePoint, bouncedDir);
}

bool GuideLine::SetGuide(const CastHit& hit, Vec2 ballPos, Vec2 dir, Vec2 bouncePoint) {
  // The contact dot is taken before the row, so a row that empties the pool cannot leave it out.
  // When the row falls short the dot is hidden but stays in guideList, and Release still returns
  // it.
  const auto contactDot = Place(bouncePoint);
  const bool arrived = PlaceRow(ballPos, dir, glm::distance(ballPos, hit.point), kStraightDots);
  if (contactDot) contactDot->SetShown(arrived);
  return arrived;
}

void GuideLine::SetLastGuide(Vec2 bouncePoint, Vec2 bouncedDir) {
  const float range = QuendleManager::instance->RangeMoveY;
  if (bouncePoint.y < -range || bouncePoint.y > range + 1) return;
  PlaceRow(bouncePoint, bouncedDir, kEndless, kBounceDots);
}

// With a gap of 0.1, a dir of length 2 and a reach of 0.9, dots land at 0.2, 0.4, 0.6 and 0.8, and
// step 5 at 1.0 answers true. Running out of steps or of pool dots answers false.
bool GuideLine::PlaceRow(Vec2 start, Vec2 dir, float reach, int limit) {
  for (int step = 1; step <= limit; ++step) {
    const Vec2 way = dir * (gap * static_cast<float>(step));
    if (glm::length(way) >= reach) return true;
    if (!Place(start + way)) break;
  }
  return false;
}

Ref<Guide> GuideLine::Place(Vec2 point) {
  const auto dot = ObjectPoolManager::Instance()->GetObject<Guide>("Guide");
  if (!dot) return nullptr;
  if (dot->Object().Parent().Get() != &Object()) dot->Object().SetParent(Object());
  dot->GetTransform().SetPosition(Vec3(point, kDotDepth));
  dot->GetTransform().SetLocalScale(Vec3(1));
  dot->SetShown(true);
  return guideList.emplace_back(dot);
}

}  // namespace rq::Quendle
