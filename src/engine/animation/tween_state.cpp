/*
 * Keeps the running tweens in one list and moves them on together: `AdvanceAll` gives each its
 * time, `Seek` turns the elapsed time into a cycle and a share of it, and `ShowCycle` hands the
 * eased share to the show function and seeks the children. A nested tween leaves the list and is
 * driven by its parent. `Kill` only marks a tween, because the caller may be one of its own
 * functions; the sweep in `AdvanceAll` drops it and releases them.
 */
#include "engine/animation/tween_state.h"

#include <algorithm>
#include <ranges>

#include "base/errors.h"
#include "base/immortal.h"
#include "base/log.h"
#include "engine/scene/time.h"

namespace rq {
namespace {

constexpr double kRounding = 1e-5;  // Sixty sixtieths make a second.

struct Running {
  std::vector<std::shared_ptr<TweenState>> tweens;
};

auto& RunningTweens() { return Immortal<Running>().tweens; }

}  // namespace

int TweenState::Count() { return static_cast<int>(RunningTweens().size()); }

std::shared_ptr<TweenState> TweenState::Start(Ref<Entity> target, float seconds, Tween::Begin begin) {
  auto state = std::make_shared<TweenState>();
  state->target = target;
  state->duration = std::max(0.0F, seconds);
  state->begin = std::move(begin);
  RunningTweens().push_back(state);
  return state;
}

void TweenState::AdvanceAll() {
  auto& tweens = RunningTweens();
  // By index, because callbacks add tweens; those wait for the next frame.
  const size_t count = tweens.size();
  for (size_t i = 0; i < count; ++i) {
    // This refers to the state and not to its slot, because a callback that starts a tween may
    // reallocate the vector.
    TweenState& tween = *tweens[i];
    if (!tween.paused) tween.Advance(tween.unscaled ? Time::UnscaledDelta() : Time::Delta());
  }
  for (size_t i = 0; i < tweens.size(); ++i) {
    if (tweens[i]->nested) {
      tweens[i] = nullptr;
    } else if (!tweens[i]->IsActive()) {
      // The slot is emptied first, since releasing captured objects can run code that walks the
      // list, as `KillAll` does.
      std::exchange(tweens[i], nullptr)->Release();
    }
  }
  std::erase(tweens, nullptr);
}

void TweenState::KillAll(Ref<Entity> target) {
  for (const auto& tween : RunningTweens()) {
    if (tween && !tween->nested && tween->target == target) tween->Kill();
  }
}

void TweenState::Advance(double seconds) {
  if (nested || !IsActive()) return;
  elapsed += seconds;
  if (!Log::Guard([&] { Seek(elapsed); })) Kill();
}

void TweenState::Kill() {
  ended = true;
  for (const Child& child : children) child.tween->Kill();
}

void TweenState::Nest(double at, std::shared_ptr<TweenState> child) {
  if (child->loops == Tween::kForever) throw ArgumentError("A sequence cannot hold a tween that loops for ever");
  if (child->nested || child.get() == this) throw ArgumentError("A tween can be in one sequence only");
  child->nested = true;
  // A child at 1 with a delay of 0.5 and 3 loops of 2 seconds stretches the cycle to 7.5. Its
  // delay and loops are read here, so they must be set before.
  duration = std::max(duration, at + child->delay + child->duration * child->loops);
  children.insert(std::ranges::upper_bound(children, at, {}, &Child::at), {at, std::move(child)});
}

void TweenState::Seek(double time) {
  if (!IsActive()) return;
  time -= delay;
  if (time < -kRounding) return Rewind();
  const bool atEnd = loops != Tween::kForever && time >= duration * loops - kRounding;
  if (atEnd && complete) return;

  // Runs once, at the first seek past the delay, so start values are read then.
  if (begin) show = std::exchange(begin, nullptr)();
  const double cycles = duration > 0 ? std::max(time, 0.0) / duration : 0;
  // With cycles of 2 seconds, time 5 gives index 2 and share 0.5. The end of 3 loops is index 2
  // with share 1, not index 3 with share 0.
  const int index = atEnd ? loops - 1 : static_cast<int>(cycles);
  // Brings the children to the end of the cycle last shown before a later one begins.
  if (index > cycle && !children.empty()) {
    ShowCycle(cycle, 1);
    if (loopType == LoopType::Restart) Rewind();
  }
  ShowCycle(index, atEnd ? 1 : cycles - index);

  complete = atEnd && IsActive();
  if (!complete) return;
  // A nested tween stays active, since its parent may rewind and replay it.
  if (!nested) Kill();
  Log::Guard(Action(onComplete));
}

void TweenState::ShowCycle(int index, double share) {
  if (loopType == LoopType::Yoyo && index % 2 == 1) share = 1 - share;
  begun = true;
  cycle = index;
  if (show) {
    const auto time = static_cast<float>(share);
    const auto* curve = std::get_if<Curve>(&ease);
    show(curve ? curve->Evaluate(time) : Eased(std::get<Ease>(ease), time));
  }
  // Where two children change the same thing, the one nearer to the present must have the last word.
  const bool backwards = share < std::exchange(lastShare, share);
  for (size_t i = 0; i < children.size() && IsActive(); ++i) {
    const Child& child = children[backwards ? children.size() - 1 - i : i];
    child.tween->Seek(share * duration - child.at);
  }
}

void TweenState::Rewind() {
  if (!begun || !IsActive()) return;
  begun = complete = false;
  cycle = 0;
  lastShare = 0;
  if (show) show(0);
  for (const Child& child : std::views::reverse(children)) child.tween->Rewind();
}

void TweenState::Release() {
  ended = true;
  begin = nullptr;
  show = nullptr;
  onComplete = nullptr;
  for (const Child& child : std::exchange(children, {})) child.tween->Release();
}

}  // namespace rq
