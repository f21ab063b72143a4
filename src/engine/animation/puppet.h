#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/animation/puppet_rig.h"
#include "engine/scene/component.h"

namespace rq {

class DrawList;
struct Paint;

/// Plays a `PuppetRig`'s animations on scaled time. A `PuppetRenderer` on the same object shows it in the world, a
/// `PuppetGraphic` on a canvas; its parts are not objects. It can be directed while inactive, and then holds still.
/// An animation or skin that the rig lacks throws `ArgumentError`.
class Puppet final : public Component {
 public:
  /// A part as it is to be drawn.
  struct Piece {
    Sprite* sprite;
    Mat4 matrix;  ///< From design pixels around the sprite's pivot to those around the puppet's origin.
    float alpha;
  };

  void Describe(Fields& fields) override;
  void AfterRead() override;
  int ExecutionOrder() const override { return kAnimationOrder; }

  /// Fades into the animation and empties the queue. One that does not loop holds its last pose. Asking for the loop
  /// that is already running lets it run on.
  void Play(std::string_view animation, bool loop);
  /// The same, but always from the beginning.
  void Restart(std::string_view animation, bool loop);
  /// Plays the animation once those before it have ended; a looping one ends with its current pass.
  void Queue(std::string_view animation, bool loop);

  /// The name of what is playing, or empty.
  const std::string& Animation() const { return animationName; }
  bool IsLooping() const { return looping; }

  const std::string& Skin() const { return skinName; }
  void SetSkin(std::string_view skin);

  /// Drops what is left of earlier animations: only the rest pose and the current animation show.
  void ResetPose() { player.SkipFade(); }

  /// What shows now, back to front. Valid until the next call.
  std::span<const Piece> Pieces();
  /// Draws the pieces; `toWorld` places design pixels around its origin.
  void Draw(DrawList& list, const Paint& paint, const Mat4& toWorld);

 private:
  struct Queued {
    const AnimationClip* clip;
    bool loop;
  };

  void LateUpdate() override;

  void Begin(const AnimationClip& clip, bool loop);
  void UpdatePoses();

  Ref<PuppetRig> rig;
  std::string animationName;
  bool looping = true;
  std::string skinName;
  float fadeSeconds = 0.12F;

  ClipPlayer player;
  std::vector<Queued> queue;
  double handOver = 0;  ///< The player's time at which the first in the queue begins.
  bool hasMoved = false;

  std::vector<Pose> poses;
  std::vector<Piece> joints;  ///< One for each part, shown or not.
  std::vector<Piece> pieces;
};

}  // namespace rq
