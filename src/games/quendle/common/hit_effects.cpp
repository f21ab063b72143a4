/*
 * Gives short feedback for a hit through tweens, a timed destroy and a timeline.
 */
#include "games/quendle/common/hit_effects.h"

#include "engine/gui/graphic.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/instantiate.h"

namespace rq::Quendle {
namespace {

constexpr float kEffectSeconds = 2;

}  // namespace

void FlashOverlay(Ref<Graphic> overlay, float alpha, float seconds) {
  // Ends a fade left from an earlier hit, so that two do not pull at the same alpha.
  Tweens::Kill(overlay);
  Tweens::Fade(overlay, alpha, seconds).OnComplete([overlay, seconds] { Tweens::Fade(overlay, 0, seconds); });
}

void ShowEffect(Ref<GameObject> effect, Vec3 position) {
  if (effect) Destroy(Instantiate(effect, position), kEffectSeconds);
}

Timeline Spare(Ref<Collider2D> collider, float seconds) {
  collider->SetEnabled(false);
  // Runs on the real clock, so game time does not stretch the pause.
  co_await RealSeconds(seconds);
  collider->SetEnabled(true);
}

}  // namespace rq::Quendle
