#pragma once

#include <span>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/ref.h"

namespace rq {

class GameObject;
class Sprite;

/// An object as the target of an `Animator`'s clips. It remembers how the object stood, and only ever writes what one
/// of the clips animates. Alpha goes to a canvas group, or else to the object's graphic or sprite.
class PosedObject {
 public:
  /// `number` is its target number in the clips. The sprite that it shows at rest is added to `pictures`.
  PosedObject(Ref<GameObject> object, int number, std::span<const AnimationClip> clips,
              std::vector<Ref<Sprite>>& pictures);

  /// The pose that leaves it as it stood.
  const Pose& Rest() const { return rest; }

  /// Does nothing once the object is gone.
  void Show(const Pose& pose, std::span<const Ref<Sprite>> pictures) const;

 private:
  Ref<GameObject> object;
  Pose rest;
  Vec2 restPosition{0};
  float restAngle = 0;
  Vec3 restScale{1};
  bool moves = false;
  bool turns = false;
  bool scales = false;
  bool fades = false;
  bool swapsPicture = false;
};

}  // namespace rq
