/*
 * Keeps one clip's clock with a fade running beside it; Sample lays the clip over the caller's
 * poses, then mixes in the poses stored when the fade began.
 */
#include "engine/animation/clip_player.h"

namespace rq {

void ClipPlayer::Play(const AnimationClip& next, bool loops) {
  clip = &next;
  loop = loops;
  elapsed = 0;
  SkipFade();
}

void ClipPlayer::FadeTo(const AnimationClip& next, bool loops, std::span<const Pose> shown, float seconds) {
  Play(next, loops);
  fadeStart.assign(shown.begin(), shown.end());
  fadeLength = fadeLeft = seconds;
}

void ClipPlayer::Advance(double seconds) {
  elapsed += seconds;
  fadeLeft = std::max(0.0F, fadeLeft - static_cast<float>(std::abs(seconds)));
}

void ClipPlayer::Sample(std::span<Pose> poses) const {
  if (!clip) return;
  clip->Sample(clip->TimeAfter(elapsed, loop), poses);
  if (!IsFading()) return;
  // With 0.03 of 0.12 seconds left the linear share is 0.75, which smoothstep lifts to about 0.84.
  const float share = glm::smoothstep(0.0F, 1.0F, 1 - fadeLeft / fadeLength);
  for (size_t i = 0; i < fadeStart.size(); ++i) poses[i] = fadeStart[i].Toward(poses[i], share);
}

}  // namespace rq
