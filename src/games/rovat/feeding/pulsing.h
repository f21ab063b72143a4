#pragma once

#include "engine/animation/tween_animation.h"
#include "engine/scene/component.h"

namespace rq::RovatFeeding {

/// Base of what the tutorial can draw the eye to. A subclass that overrides `Describe` calls this class's.
class Pulsing : public Component {
 public:
  void Describe(Fields& fields) override { fields("scaleAnim", scaleAnim); }

  /// Starts the pulse, or lets it come to rest at its usual size.
  void ActiveAnimScale(bool active) { active ? scaleAnim->Play() : scaleAnim->Stop(); }

 private:
  Ref<TweenAnimation> scaleAnim;
};

}  // namespace rq::RovatFeeding
