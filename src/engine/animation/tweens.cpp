/*
 * Builds tweens that move, scale, turn or shake a game object. Most give `To` a getter and a
 * setter, and the start value is read when the tween begins, not when it is made. The shakes build
 * a random `ShakePath` at that moment and add its offset to the pose found then, so the offsets do
 * not pile up.
 */
#include "engine/animation/tweens.h"

#include <algorithm>
#include <vector>

#include "base/random.h"
#include "engine/animation/tween_state.h"

namespace rq::Tweens {
namespace {

/// A zigzag that leaves the origin and comes back to it.
class ShakePath {
 public:
  ShakePath(const Shake& shake, float seconds) {
    // A vibrato of 10 over 0.5 seconds gives 5 jolts: the origin, 4 random points and the origin
    // again. The minimum of 2 leaves at least one point away from the origin.
    const int jolts = std::max(2, static_cast<int>(static_cast<float>(shake.vibrato) * seconds));
    float degrees = Random::Range(0.0F, 360.0F);
    for (int i = 1; i < jolts; ++i) {
      // With 5 jolts, fading gives 1, 0.8, 0.6 and 0.4 of the strength.
      const float left = shake.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(jolts) : 1;
      points.emplace_back(RotationZ(degrees) * Vec3(shake.strength * left, 0, 0));
      degrees += 180 + Random::Range(-shake.randomness, shake.randomness);
    }
    points.emplace_back(0);
  }

  Vec2 At(float progress) const {
    const float place = Clamp01(progress) * static_cast<float>(points.size() - 1);
    // Of 6 points, progress 0.5 lies halfway between points 2 and 3. At progress 1 the place is 5,
    // and the limit keeps `index + 1` inside the vector.
    const size_t index = std::min(static_cast<size_t>(place), points.size() - 2);
    return Lerp(points[index], points[index + 1], place - static_cast<float>(index));
  }

 private:
  std::vector<Vec2> points{Vec2(0)};
};

}  // namespace

Tween Value(Ref<Entity> owner, float from, float to, float seconds, std::function<void(float)> set) {
  return To(owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween Move(Ref<GameObject> object, Vec3 to, float seconds) {
  return To(
      object, [=] { return object->transform.Position(); }, [=](Vec3 at) { object->transform.SetPosition(at); }, to,
      seconds);
}

Tween MoveX(Ref<GameObject> object, float to, float seconds) {
  // The height is read afresh each time, so something else may change it meanwhile.
  const auto set = [=](float x) { object->transform.SetPosition(Vec2(x, object->transform.Position().y)); };
  return To(object, [=] { return object->transform.Position().x; }, set, to, seconds);
}

Tween LocalMove(Ref<GameObject> object, Vec3 to, float seconds) {
  const auto set = [=](Vec3 at) { object->transform.SetLocalPosition(at); };
  return To(object, [=] { return object->transform.LocalPosition(); }, set, to, seconds);
}

Tween Scale(Ref<GameObject> object, Vec3 to, float seconds) {
  const auto set = [=](Vec3 scale) { object->transform.SetLocalScale(scale); };
  return To(object, [=] { return object->transform.LocalScale(); }, set, to, seconds);
}

Tween Rotate(Ref<GameObject> object, float toDegrees, float seconds) {
  const auto set = [=](float degrees) { object->transform.SetLocalAngle(degrees); };
  return To(object, [=] { return object->transform.LocalAngle(); }, set, toDegrees, seconds);
}

Tween ShakePosition(Ref<GameObject> object, float seconds, Shake shake) {
  return Tween(object, seconds, [=] {
    return [object, path = ShakePath(shake, seconds), rest = Vec2(object->transform.LocalPosition())](float progress) {
      object->transform.SetLocalPosition(rest + path.At(progress));
    };
  });
}

Tween ShakeRotation(Ref<GameObject> object, float seconds, Shake shake) {
  return Tween(object, seconds, [=] {
    return [object, path = ShakePath(shake, seconds), rest = object->transform.LocalAngle()](float progress) {
      // Only the zigzag's x counts, which keeps the turn within the strength.
      object->transform.SetLocalAngle(rest + path.At(progress).x);
    };
  });
}

void Kill(Ref<Entity> target) { TweenState::KillAll(target); }

}  // namespace rq::Tweens
