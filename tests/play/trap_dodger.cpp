/*
 * Plays the trap game with one held finger, going by the traps found in the scene. Dodge steers
 * every frame, and on every sixth call first picks a new goal: ReadLanes turns the traps into
 * strips, and SafestSpot scores a grid of places against them. The constructor puts the finger
 * down; nothing here lifts it, so that is left to the caller.
 */
#include "trap_dodger.h"

#include <limits>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "games/quendle/common/quendle_manager.h"
#include "games/quendle/trap/trap_base.h"

namespace rq {
namespace {

constexpr int kReactionFrames = 21;
constexpr int kFramesPerDecision = 6;
constexpr float kFingerStep = 4.0F / HeadlessHost::kFramesPerSecond;
constexpr float kClearance = 0.5F;
constexpr float kWholeLane = 12;

Vec2 ScreenPoint(Vec2 world) { return Camera::Main()->WorldToScreenPoint(Vec3(world, 0)); }

}  // namespace

TrapDodger::TrapDodger(PlayDriver& player) : player(player), finger(0) {
  player.Until("Quendle can be dragged", [] { return PlayDriver::CanTap("PlayerMove"); }, 20);
  body = Scenes::FindObject("/Player");
  player.Press(ScreenPoint(finger));
}

void TrapDodger::Dodge() {
  if (frame++ % kFramesPerDecision == 0) goal = SafestSpot();
  Steer(goal);
}

void TrapDodger::Steer(Vec2 to) {
  // The finger moves by half of what Quendle still lacks, up to kFingerStep, so it need not lie on
  // Quendle itself.
  finger += MoveTowards(Vec2(0), (to - Vec2(body->transform.Position())) / 2.0F, kFingerStep);
  player.Move(ScreenPoint(finger));
}

bool TrapDodger::Lane::Threatens(Vec2 point, float length) const {
  const Vec2 offset = point - start;
  const float along = glm::dot(offset, direction);
  // The strip begins one unit behind its start, even for a length of 0. With a halfWidth of 0.5, a
  // point 0.9 beside the line is in danger, one 1.1 beside it is not.
  return along > -2 * kClearance && along < length && glm::length(offset - direction * along) < halfWidth + kClearance;
}

std::vector<TrapDodger::Lane> TrapDodger::ReadLanes() {
  std::vector<Lane> lanes;
  for (const auto trap : Scenes::FindAll<QuendleTrap::TrapBase>()) {
    // Traps are noted only at decisions, where frame reads 1, 7, 13 and so on. One first met at 1
    // is left out at 19, as 18 is below 21, and counts from 25.
    if (frame - firstSeen.try_emplace(trap.GetHandle().Bits(), frame).first->second < kReactionFrames) continue;
    const auto harm = trap->Object().Find("Body");
    const float width = trap->Object().Find("Warning/Lane")->GetComponent<SpriteRenderer>()->size->x;
    const float deadly = !harm->IsActive() ? 0 : trap.As<QuendleTrap::TrapLaser>() ? kWholeLane : 2.5F;
    lanes.push_back({harm->transform.Position(), harm->transform.Up(), width / 2, deadly});
  }
  return lanes;
}

Vec2 TrapDodger::SafestSpot() {
  constexpr int kSteps = 8;
  const auto& round = *Quendle::QuendleManager::instance;
  const Vec2 here = body->transform.Position();
  const std::vector<Lane> lanes = ReadLanes();

  Vec2 best = here;
  float least = std::numeric_limits<float>::max();
  for (int column = -kSteps; column <= kSteps; ++column) {
    for (int row = -kSteps; row <= kSteps; ++row) {
      const Vec2 spot = Vec2(column, row) * Vec2(round.RangeMoveX, round.RangeMoveY) / float{kSteps};
      // From the centre, a free spot two units away costs 2 + 1 = 3, so it beats staying in a lane
      // for 10.
      float cost = glm::distance(here, spot) + glm::length(spot) / 2;
      for (const Lane& lane : lanes) {
        if (lane.Threatens(spot, kWholeLane)) cost += 10;
        for (int step = 1; step <= kSteps; ++step) {
          if (lane.Threatens(glm::mix(here, spot, static_cast<float>(step) / kSteps), lane.deadlyLength)) cost += 3;
        }
      }
      if (cost < least) std::tie(least, best) = std::pair(cost, spot);
    }
  }
  return best;
}

}  // namespace rq
