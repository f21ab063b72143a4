#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"

namespace rq::AnimatorExtension {

/// Whether layer 0 is in that state, out of any transition and at least that far through it.
bool IsAnimationFinished(Animator& animator, std::string_view stateName, float finishAtNormalizedTime);

/// Starts a timeline on `runner` that calls back at the end of the frame in which it sees the state that far through.
/// It ends without a call when the animator is destroyed.
TimelineHandle OnFinishAnimation(Animator& animator, Component& runner, int layer, std::string stateName,
                                 float finishAtNormalizedTime, Action callback);
TimelineHandle OnFinishAnimation(Animator& animator, Component& runner, std::string stateName,
                                 float finishAtNormalizedTime, Action callback);
/// The callback learns how many scaled seconds of `durationNeed` are left by then, or 0.
TimelineHandle OnFinishAnimation(Animator& animator, Component& runner, std::string stateName, float durationNeed,
                                 float finishAtNormalizedTime, Callback<void(float)> callback);

void ResetAllTrigger(Animator& animator);

/// Tweens a layer's weight, from `from` or from where it is.
Tween DoLayerWeight(Animator& animator, int layer, float from, float to, float duration);
Tween DoLayerWeight(Animator& animator, int layer, float to, float duration);

}  // namespace rq::AnimatorExtension
