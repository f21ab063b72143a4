/*
 * Makes the animating components known to the type registry by name, and hooks the tween clock
 * into the frame loop's animation phase.
 */
#include "engine/animation/install.h"

#include "engine/animation/animator.h"
#include "engine/animation/puppet_graphic.h"
#include "engine/animation/puppet_renderer.h"
#include "engine/animation/puppet_skin.h"
#include "engine/animation/tween_animation.h"
#include "engine/animation/tween_state.h"
#include "engine/assets/types.h"
#include "engine/scene/frame_loop.h"

namespace rq {

void InstallAnimation() {
  // The names are string literals, so renaming a class does not change what it is registered as.
  Types::Register<Animator>("Animator");
  Types::Register<Puppet>("Puppet");
  Types::Register<PuppetGraphic>("PuppetGraphic");
  Types::Register<PuppetRenderer>("PuppetRenderer");
  Types::Register<PuppetRig>("PuppetRig");
  Types::Register<PuppetSkin>("PuppetSkin");
  Types::Register<TweenAnimation>("TweenAnimation");
  FrameLoop::Attach(Phase::Animation, TweenState::AdvanceAll);
}

}  // namespace rq
