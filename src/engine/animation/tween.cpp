/*
 * A light handle on a shared TweenState. Copies refer to the same state, so a setter changes it
 * for all of them and returns a copy for chaining. Calls on a Tween without a state do nothing.
 */
#include "engine/animation/tween.h"

#include <algorithm>

#include "engine/animation/tween_state.h"

namespace rq {

Tween::Tween(Ref<Entity> target, float seconds, Begin begin)
    : state(TweenState::Start(target, seconds, std::move(begin))) {}

Tween Tween::SetEase(Ease ease) const {
  if (state) state->ease = ease;
  return *this;
}

Tween Tween::SetEase(Curve curve) const {
  if (state) state->ease = std::move(curve);
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (state) state->delay = std::max(0.0F, seconds);
  return *this;
}

Tween Tween::SetLoops(int cycles, LoopType type) const {
  if (state) {
    // Any negative count means for ever, and 0 becomes a single cycle.
    state->loops = cycles < 0 ? kForever : std::max(cycles, 1);
    state->loopType = type;
  }
  return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
  if (state) state->unscaled = unscaled;
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  // An action given to a tween that has already ended is dropped, not called late.
  if (IsActive()) state->onComplete = std::move(action);
  return *this;
}

bool Tween::IsActive() const { return state && state->IsActive(); }
bool Tween::IsPlaying() const { return IsActive() && !state->paused; }
void Tween::Pause() const {
  if (state) state->paused = true;
}

void Tween::Play() const {
  if (state) state->paused = false;
}

void Tween::Advance(float seconds) const {
  if (state) state->Advance(seconds);
}

void Tween::Kill() const {
  if (state) state->Kill();
}

Sequence::Sequence(Ref<Entity> target) : Tween(target, 0, nullptr) {}

Sequence Sequence::Append(const Tween& tween) const {
  // The length so far is the starting time of the appended tween, so the order of the calls sets
  // the order of play.
  if (tween.state) state->Nest(state->Duration(), tween.state);
  return *this;
}

// The pause is a tween without a begin function, nested like any other.
Sequence Sequence::AppendInterval(float seconds) const { return Append(Tween(state->Target(), seconds, nullptr)); }

Sequence Sequence::Insert(float at, const Tween& tween) const {
  if (tween.state) state->Nest(at, tween.state);
  return *this;
}

}  // namespace rq
