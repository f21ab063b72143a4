#include "engine/animation/install.h"

#include "engine/animation/tween_animation.h"
#include "engine/animation/tween_state.h"
#include "engine/assets/types.h"
#include "engine/scene/frame_loop.h"

namespace rq {

void InstallAnimation() {
  Types::Register<TweenAnimation>("TweenAnimation");
  FrameLoop::Attach(Phase::Animation, TweenState::AdvanceAll);
}

}  // namespace rq
