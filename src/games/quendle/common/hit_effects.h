#pragma once

#include "engine/animation/tweens.h"
#include "engine/math/color.h"
#include "engine/scene/timeline.h"

namespace rq {
class Collider2D;
}

/// What goes with a hit, in any of Quendle's games.
namespace rq::Quendle {

/// Tints a sprite or a text red, and then white again.
template <class View>
void FlashRed(Ref<View> view) {
  static constexpr float kSeconds = 0.25F;
  Tweens::Tint(view, Color::Red(), kSeconds).OnComplete([view] { Tweens::Tint(view, Color::White(), kSeconds); });
}

/// Fades an overlay up to `alpha` in `seconds`, and away again in as many.
void FlashOverlay(Ref<Graphic> overlay, float alpha, float seconds);

/// Leaves a copy of the template there for two seconds. Does nothing without a template.
void ShowEffect(Ref<GameObject> effect, Vec3 position);

/// Keeps the collider switched off for that many real seconds.
Timeline Spare(Ref<Collider2D> collider, float seconds);

}  // namespace rq::Quendle
