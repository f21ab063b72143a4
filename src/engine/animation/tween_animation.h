#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace rq {

/// A tween set in the data, between its object's pose at rest and the changed pose that the fields describe:
///
///     TweenAnimation: {move: [0, 12], duration: 1.5, loop: Yoyo, phase: 0.3}      # Bobs.
///     TweenAnimation: {rotate: 6, way: Around, duration: 2, loop: Yoyo}           # Swings.
///     TweenAnimation: {rotate: -360, duration: 8, loop: Restart}                  # Spins.
///     TweenAnimation: {scale: 1.1, duration: 0.4, loop: Yoyo, autoPlay: false}    # Pulses when told to.
///     TweenAnimation: {scale: 0, alpha: 0, way: From, ease: OutBack, delay: 0.2}  # Pops in.
///
/// It adds to whatever else moves or turns the object.
class TweenAnimation final : public Component {
 public:
  /// `To` leaves the rest pose, `From` arrives at it, and `Around` passes through it from the opposite change.
  enum class Way { To, From, Around };
  BOOST_DESCRIBE_NESTED_ENUM(Way, To, From, Around)

  void Describe(Fields& fields) override;

  /// Goes on after a pause; otherwise starts, unless it is playing.
  void Play();
  /// Holds the pose that it has reached.
  void Pause() { tween.Pause(); }
  /// Starts from the beginning.
  void Restart();
  /// Ends it and puts the object back at rest.
  void Stop();
  bool IsPlaying() const { return tween.IsPlaying(); }

  Event<> onComplete;

 private:
  /// The values that it replaces rather than adds to, as they were when it first played.
  struct Rest {
    Vec3 scale;
    Color color;
    float alpha;
  };

  void OnEnable() override;
  void OnDisable() override;

  Rest ReadRest() const;
  float ChangeAt(float progress) const;
  /// Shows that share of the change.
  void Show(float change);

  Vec2 move{0};      ///< In the parent's units.
  float rotate = 0;  ///< Degrees.
  Vec3 scale{1};     ///< A factor.
  /// Of its canvas group (the alpha only), graphic, sprite, puppet or world text.
  std::optional<Color> color;
  std::optional<float> alpha;
  Way way = Way::To;

  float duration = 0.4F;
  float delay = 0;
  std::optional<Ease> ease;  ///< By default, one that makes the loop seamless.
  std::optional<LoopType> loop;
  float phase = 0;  ///< How many cycles in it starts, so that neighbours are out of step.
  bool unscaled = false;
  bool autoPlay = true;  ///< Restarts whenever it is enabled, and pauses when it is disabled.

  Tween tween;
  std::optional<Rest> rest;
  float shownChange = 0;
};

}  // namespace rq
