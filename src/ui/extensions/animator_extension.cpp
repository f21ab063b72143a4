/*
 * Calls back when an animator has come far enough through a state, and adds helpers for triggers
 * and layer weights. The `OnFinishAnimation` overloads lead to one timeline on the given runner,
 * which checks the animator once a frame. The returned handle belongs to that timeline.
 */
#include "ui/extensions/animator_extension.h"

#include "engine/animation/tweens.h"

namespace rq::AnimatorExtension {
namespace {

// A layer in transition does not count, even if the state's name and time already match.
bool HasReached(const Animator& animator, int layer, std::string_view stateName, float normalizedTime) {
  return animator.State(layer) == stateName && !animator.IsInTransition(layer) &&
         animator.NormalizedTime(layer) >= normalizedTime;
}

Timeline Watch(Ref<Animator> animator, int layer, std::string stateName, float normalizedTime, Action callback) {
  // Moves no time, but lets a state change requested just before show up in the first check.
  animator->Advance(0);
  // The end of the frame is awaited after a successful check too, so the callback never runs
  // inside the call that started the watch. The animator is tested each round because it may be
  // destroyed between frames.
  for (bool finished = false; !finished;) {
    if (!animator) co_return;
    finished = HasReached(*animator, layer, stateName, normalizedTime);
    co_await EndOfFrame();
  }
  callback();
}

}  // namespace

bool IsAnimationFinished(Animator& animator, std::string_view stateName, float finishAtNormalizedTime) {
  animator.Advance(0);
  return HasReached(animator, 0, stateName, finishAtNormalizedTime);
}

TimelineHandle OnFinishAnimation(Animator& animator, Component& runner, int layer, std::string stateName,
                                 float finishAtNormalizedTime, Action callback) {
  return runner.StartTimeline(
      Watch(animator, layer, std::move(stateName), finishAtNormalizedTime, std::move(callback)));
}

TimelineHandle OnFinishAnimation(Animator& animator, Component& runner, std::string stateName,
                                 float finishAtNormalizedTime, Action callback) {
  return OnFinishAnimation(animator, runner, 0, std::move(stateName), finishAtNormalizedTime, std::move(callback));
}

TimelineHandle OnFinishAnimation(Animator& animator, Component& runner, std::string stateName, float durationNeed,
                                 float finishAtNormalizedTime, Callback<void(float)> callback) {
  // The end is fixed at the moment of the call. With 2 seconds needed, a state seen finished after
  // 1.5 passes on 0.5, and one seen after 2.5 passes on 0.
  const auto tellRest = [callback = std::move(callback), end = Time::Now() + durationNeed] {
    callback(static_cast<float>(std::max(0.0, end - Time::Now())));
  };
  return OnFinishAnimation(animator, runner, std::move(stateName), finishAtNormalizedTime, tellRest);
}

void ResetAllTrigger(Animator& animator) {
  for (const std::string& trigger : animator.Triggers()) animator.ResetTrigger(trigger);
}

Tween DoLayerWeight(Animator& animator, int layer, float from, float to, float duration) {
  return Tweens::Value(animator, from, to, duration, std::bind_front(&Animator::SetLayerWeight, &animator, layer));
}

Tween DoLayerWeight(Animator& animator, int layer, float to, float duration) {
  // The starting weight is read once, at the call.
  return DoLayerWeight(animator, layer, animator.LayerWeight(layer), to, duration);
}

}  // namespace rq::AnimatorExtension
