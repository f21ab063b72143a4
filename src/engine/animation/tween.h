#pragma once

#include <functional>
#include <memory>

#include "engine/animation/ease.h"
#include "engine/math/curve.h"
#include "engine/scene/callback.h"

namespace rq {

/// What a repeating tween does at the end of a cycle: jump back, or play backwards.
BOOST_DEFINE_ENUM_CLASS(LoopType, Restart, Yoyo)

class TweenState;

/// Refers to a change over time, or to none; `Tweens` makes them. A tween runs by itself from the frame in which it is
/// made, held or not, whether or not its target is active. It reads its start value when its delay is over, and ends
/// without completing when its target is destroyed or it throws. Awaiting it waits for its end, however that comes.
class Tween {
 public:
  static constexpr bool kAwaitByCopy = true;
  static constexpr int kForever = -1;

  /// Shows the tween at a share of its change, which some eases take outside 0 to 1.
  using Show = std::function<void(float progress)>;
  /// Called once, when the tween begins, so that it can look at where things stand.
  using Begin = std::function<Show()>;

  Tween() = default;
  /// Starts a tween of a kind that `Tweens` lacks. Neither function is called once `target` is gone.
  Tween(Ref<Entity> target, float seconds, Begin begin);

  /// The settings are for a new tween, before it first advances or is put in a sequence.
  Tween SetEase(Ease ease) const;
  /// The curve gives the progress for each time from 0 to 1.
  Tween SetEase(Curve curve) const;
  Tween SetDelay(float seconds) const;
  /// How many cycles it plays in all, or `kForever`.
  Tween SetLoops(int cycles, LoopType type = LoopType::Restart) const;
  /// Whether it ignores the time scale.
  Tween SetUnscaled(bool unscaled = true) const;
  /// Sets what is called when it reaches its end; never after a kill. What that throws is logged.
  Tween OnComplete(Action action) const;

  /// Whether it is playing or paused.
  bool IsActive() const;
  bool IsPlaying() const;
  bool KeepWaiting() const { return IsActive(); }

  /// These do nothing to a tween that is not active.
  void Pause() const;
  void Play() const;
  /// Jumps ahead by that much of its own time.
  void Advance(float seconds) const;
  /// Ends it where it stands.
  void Kill() const;

 protected:
  friend class Sequence;

  std::shared_ptr<TweenState> state;
};

/// A tween that plays others. They keep their eases, delays and callbacks, but follow its clock and end with it.
class Sequence : public Tween {
 public:
  explicit Sequence(Ref<Entity> target);

  /// Plays `tween` after all that is there so far. It must not loop for ever.
  Sequence Append(const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  /// Plays `tween` from that many seconds into the sequence.
  Sequence Insert(float at, const Tween& tween) const;
};

}  // namespace rq
