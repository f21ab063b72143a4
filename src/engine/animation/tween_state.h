#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/animation/tween.h"

namespace rq {

/// What a `Tween` refers to. For the engine's own use.
class TweenState {
 public:
  /// Moves every tween that plays by itself on by the frame's time.
  static void AdvanceAll();
  /// Ends those that play by themselves and have that target.
  static void KillAll(Ref<Entity> target);
  /// How many play by themselves.
  static int Count();
  static std::shared_ptr<TweenState> Start(Ref<Entity> target, float seconds, Tween::Begin begin);

  bool IsActive() const { return !ended && target; }
  Ref<Entity> Target() const { return target; }
  /// Of one cycle.
  double Duration() const { return duration; }

  void Advance(double seconds);
  void Kill();
  /// Takes over another tween, to play it from `at` seconds into each cycle.
  void Nest(double at, std::shared_ptr<TweenState> child);

  std::variant<Ease, Curve> ease = kDefaultEase;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool paused = false;
  Action onComplete;

 private:
  struct Child {
    double at;
    std::shared_ptr<TweenState> tween;
  };

  /// Shows it as it is `time` seconds after its start, which may be earlier than the last time.
  void Seek(double time);
  void ShowCycle(int index, double share);
  void Rewind();
  /// Lets go of what its functions captured.
  void Release();

  Ref<Entity> target;
  double duration = 0;
  Tween::Begin begin;
  Tween::Show show;
  std::vector<Child> children;  ///< In order of `at`.

  double elapsed = 0;
  double lastShare = 0;
  int cycle = 0;
  bool begun = false;
  bool complete = false;
  bool ended = false;
  bool nested = false;
};

}  // namespace rq
