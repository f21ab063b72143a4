#pragma once

#include <functional>
#include <string>

#include "engine/animation/tween.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/game_object.h"

namespace rq {

class AudioSource;
class CanvasGroup;
class Graphic;
class RectTransform;
class SpriteRenderer;
class Text;
class WorldText;

/// A jitter about where something is.
struct Shake {
  float strength = 1;     ///< The reach, in units or degrees.
  int vibrato = 10;       ///< Jolts a second.
  float randomness = 90;  ///< By how many degrees a jolt may differ from straight back.
  bool fadeOut = false;
};

}  // namespace rq

/// Each of these starts a tween whose target is its first argument. Unless told otherwise it takes `kDefaultEase` and
/// scaled time: `co_await Tweens::Move(hand, dish, 1).SetEase(Ease::Linear);`.
namespace rq::Tweens {

/// Hands `set` a number that runs from `from` to `to`.
Tween Value(Ref<Entity> owner, float from, float to, float seconds, std::function<void(float)> set);

/// Takes whatever `get` reads and `set` writes from where it is to `to`.
template <class T, class Get, class Set>
Tween To(Ref<Entity> owner, Get get, Set set, T to, float seconds) {
  return Tween(owner, seconds, [=] {
    return [set, to, from = T(get())](float progress) { set(progress == 1 ? to : from + (to - from) * progress); };
  });
}

/// In the world.
Tween Move(Ref<GameObject> object, Vec3 to, float seconds);
Tween MoveX(Ref<GameObject> object, float to, float seconds);
Tween LocalMove(Ref<GameObject> object, Vec3 to, float seconds);
Tween AnchoredMove(Ref<RectTransform> rect, Vec2 to, float seconds);

Tween Scale(Ref<GameObject> object, Vec3 to, float seconds);
inline Tween Scale(Ref<GameObject> object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }
/// To a local angle, not the short way round: from 0 to 720 is two turns.
Tween Rotate(Ref<GameObject> object, float toDegrees, float seconds);

/// Both end where they began.
Tween ShakePosition(Ref<GameObject> object, float seconds, Shake shake);
Tween ShakeRotation(Ref<GameObject> object, float seconds, Shake shake);

Tween Tint(Ref<Graphic> graphic, Color to, float seconds);
Tween Tint(Ref<SpriteRenderer> renderer, Color to, float seconds);
Tween Tint(Ref<WorldText> text, Color to, float seconds);

/// Changes only the opacity.
Tween Fade(Ref<CanvasGroup> group, float to, float seconds);
Tween Fade(Ref<Graphic> graphic, float to, float seconds);
Tween Fade(Ref<SpriteRenderer> renderer, float to, float seconds);

Tween Volume(Ref<AudioSource> source, float to, float seconds);

/// Sets `content` and reveals it character by character at an even pace, each of its tags whole; the characters stand
/// where the whole text puts them from the first.
Tween Type(Ref<Text> text, std::string content, float seconds);

/// Ends the tweens and sequences that have exactly that target, where they stand.
void Kill(Ref<Entity> target);

}  // namespace rq::Tweens
