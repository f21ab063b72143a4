/*
 * Plays a configured change of its object with a Tween that calls Show for each progress. ChangeAt
 * maps progress to a share of the change, and Show applies that share. The look at rest is read
 * once, before the first run, and shownChange remembers how much of the move and turn is already
 * in the transform.
 */
#include "engine/animation/tween_animation.h"

#include "base/errors.h"
#include "engine/animation/view_color.h"

namespace rq {

void TweenAnimation::Describe(Fields& fields) {
  fields("move", move);
  fields("rotate", rotate);
  fields("scale", scale);
  fields("color", color);
  fields("alpha", alpha);
  fields("way", way);
  fields("duration", duration);
  fields("delay", delay);
  fields("ease", ease);
  fields("loop", loop);
  fields("phase", phase);
  fields("unscaled", unscaled);
  fields("autoPlay", autoPlay);
  fields("onComplete", onComplete);
  fields.Method("Play", [this] { Play(); });
  fields.Method("Pause", [this] { Pause(); });
  fields.Method("Restart", [this] { Restart(); });
  fields.Method("Stop", [this] { Stop(); });
}

void TweenAnimation::Play() {
  // A tween that was paused, as by OnDisable, is still active and resumes where it stood.
  if (tween.IsActive()) {
    tween.Play();
  } else {
    Restart();
  }
}

void TweenAnimation::Restart() {
  tween.Kill();
  // Kept from the first run on, so a restart halfway does not take a half-changed scale or colour
  // for the rest state.
  if (!rest) rest = ReadRest();
  const Ease seamless = loop == LoopType::Yoyo ? Ease::InOutSine : Ease::Linear;
  tween = Tween(this, duration, [this] { return [this](float progress) { Show(ChangeAt(progress)); }; })
              .SetEase(ease.value_or(loop ? seamless : kDefaultEase))
              .SetDelay(delay)
              .SetUnscaled(unscaled)
              .OnComplete({this, [this] { onComplete.Invoke(); }});
  if (loop) tween.SetLoops(Tween::kForever, *loop);
  // Shows the first state now, not when the delay is over. For Way::From that is the full change,
  // since ChangeAt(0) is 1.
  Show(ChangeAt(0));
  // The phase is a share of the duration: 0.25 of 2 seconds jumps 0.5 seconds ahead.
  if (phase > 0) tween.Advance(phase * duration);
}

void TweenAnimation::Stop() {
  tween.Kill();
  if (rest) Show(0);
}

void TweenAnimation::OnEnable() {
  if (autoPlay) Restart();
}

void TweenAnimation::OnDisable() {
  if (autoPlay) Pause();
}

TweenAnimation::Rest TweenAnimation::ReadRest() const {
  if ((color && !ColorOf(Object())) || (alpha && !AlphaOf(Object()))) {
    throw InvalidOperationError(Object().Path() + " has nothing to tint or fade");
  }
  return {GetTransform().LocalScale(), color ? *ColorOf(Object()) : Color(), alpha ? *AlphaOf(Object()) : 1};
}

float TweenAnimation::ChangeAt(float progress) const {
  // Runs from -1 through 0 to 1, so the rest state lies in the middle.
  if (way == Way::Around) return 2 * progress - 1;
  return way == Way::From ? 1 - progress : progress;
}

void TweenAnimation::Show(float change) {
  Transform& transform = GetTransform();
  // Move and turn add just the difference, so what else moves the object is kept: going from 0.25
  // to 0.75 of a move by 100 adds 50. Scale, colour and alpha are set from the rest values
  // instead.
  const float step = change - std::exchange(shownChange, change);
  if (move != Vec2(0)) transform.SetLocalPosition(Vec2(transform.LocalPosition()) + move * step);
  if (rotate != 0) transform.SetLocalAngle(transform.LocalAngle() + rotate * step);
  if (scale != Vec3(1)) transform.SetLocalScale(rest->scale * (1.0F + (scale - 1.0F) * change));
  if (Color* shown = color ? ColorOf(Object()) : nullptr) *shown = Lerp(rest->color, *color, change);
  if (float* shown = alpha ? AlphaOf(Object()) : nullptr) *shown = Lerp(rest->alpha, *alpha, change);
}

}  // namespace rq
