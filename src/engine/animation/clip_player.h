#pragma once

#include <span>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace rq {

/// The execution order of components that play clips: in the late pass, ahead of whatever follows their poses.
inline constexpr int kAnimationOrder = -10000;

/// Plays one clip at a time and fades into it from whatever was showing. The clips must outlive it.
class ClipPlayer {
 public:
  /// Starts the clip at once.
  void Play(const AnimationClip& next, bool loops);
  /// Starts the clip, and for `seconds` blends into it from the poses `shown`.
  void FadeTo(const AnimationClip& next, bool loops, std::span<const Pose> shown, float seconds);
  /// Ends a fade.
  void SkipFade() { fadeLeft = 0; }

  void Advance(double seconds);

  /// Null before the first clip.
  const AnimationClip* Clip() const { return clip; }
  bool IsLooping() const { return loop; }
  bool IsFading() const { return fadeLeft > 0; }

  /// Lays the clip over the poses.
  void Sample(std::span<Pose> poses) const;

  /// Seconds since the clip started; counts on past its end.
  double elapsed = 0;

 private:
  const AnimationClip* clip = nullptr;
  bool loop = false;
  std::vector<Pose> fadeStart;
  float fadeLength = 0;
  float fadeLeft = 0;
};

}  // namespace rq
