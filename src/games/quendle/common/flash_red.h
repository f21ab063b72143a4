#pragma once

#include "engine/animation/tweens.h"
#include "engine/math/color.h"

namespace rq::Quendle {

/// Tints a sprite or a text red, and then white again.
template <class View>
void FlashRed(Ref<View> view) {
  static constexpr float kSeconds = 0.25F;
  Tweens::Tint(view, Color::Red(), kSeconds).OnComplete([view] { Tweens::Tint(view, Color::White(), kSeconds); });
}

}  // namespace rq::Quendle
