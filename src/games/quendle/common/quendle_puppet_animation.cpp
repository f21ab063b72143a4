/*
 * Turns the game's skin and animation choices into the names that the Puppet on the same object
 * plays. Both setters look the Puppet up on each call and keep no state of their own, so the last
 * call decides what shows.
 */
#include "games/quendle/common/quendle_puppet_animation.h"

#include "engine/animation/puppet.h"

namespace rq::Quendle {

void QuendlePuppetAnimation::Describe(Fields& fields) {
  fields("idleAnim", idleAnim);
  fields("talkAnim", talkAnim);
  fields("eatAnim", eatAnim);
  fields("coughAnim", coughAnim);
  fields("JumpScareAnim", JumpScareAnim);
  fields("dieAnim", dieAnim);
  fields("defaultSkin", defaultSkin);
  fields("glassSkin", glassSkin);
  fields("knifeSkin", knifeSkin);
  fields("purpleSkin", purpleSkin);
  fields("hideAfterInit", hideAfterInit);
}

void QuendlePuppetAnimation::SetSkinQuendle(QuendleSkin skin) {
  Puppet& puppet = *GetComponent<Puppet>();
  switch (skin) {
    case QuendleSkin::Default:
      puppet.SetSkin(defaultSkin);
      break;
    case QuendleSkin::Glass:
      puppet.SetSkin(glassSkin);
      break;
    case QuendleSkin::Knife:
      puppet.SetSkin(knifeSkin);
      break;
  }
  // Choose the skin before the animation, as DelayAwake does, so that this reset does not disturb
  // a pose the new animation has set.
  puppet.ResetPose();
}

void QuendlePuppetAnimation::SetAnimQuendle(QuendleAnimation animation, bool loop) {
  Puppet& puppet = *GetComponent<Puppet>();
  switch (animation) {
    case QuendleAnimation::Idle:
      puppet.Play(idleAnim, loop);
      break;
    case QuendleAnimation::Eat:
      puppet.Play(eatAnim, loop);
      break;
    case QuendleAnimation::Cough:
      puppet.Play(coughAnim, loop);
      break;
    case QuendleAnimation::Talk:
      puppet.Play(talkAnim, loop);
      break;
    case QuendleAnimation::JumpScale:
      puppet.Play(JumpScareAnim, loop);
      break;
    case QuendleAnimation::Die:
      // Ignores `loop` and returns past the queueing below, so idling never follows. With an empty
      // name, the current animation is left as it is.
      if (!dieAnim.empty()) puppet.Play(dieAnim, true);
      return;
  }
  // A looping animation has no end to queue behind, so only a single run is followed by idling.
  if (!loop) puppet.Queue(idleAnim, true);
}

void QuendlePuppetAnimation::Awake() {
  // Set before the object may be hidden, so that others can still reach it and show it again.
  instance = this;
  if (hideAfterInit) Object().SetActive(false);
}

}  // namespace rq::Quendle
