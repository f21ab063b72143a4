/*
 * Plays a rig's clips through a ClipPlayer and turns the poses into sprites with matrices. Play,
 * Restart and the queue start clips through Begin, which takes the poses showing now as the start
 * of the fade. LateUpdate moves the clock and works off the queue, while drawing samples the poses
 * afresh. Naming an animation or skin needs a rig.
 */
#include "engine/animation/puppet.h"

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace rq {

void Puppet::Describe(Fields& fields) {
  fields("rig", rig);
  fields("animation", animationName);
  fields("loop", looping);
  fields("skin", skinName);
  fields("fadeSeconds", fadeSeconds);
}

void Puppet::AfterRead() {
  player = {};
  if (!rig) return;
  SetSkin(skinName);
  if (!animationName.empty()) player.Play(rig->ClipNamed(animationName), looping);
}

void Puppet::Play(std::string_view animation, bool loop) {
  const bool runsOn = loop && looping && player.Clip() == &rig->ClipNamed(animation);
  if (!runsOn) Restart(animation, loop);
  queue.clear();
}

void Puppet::Restart(std::string_view animation, bool loop) {
  Begin(rig->ClipNamed(animation), loop);
  queue.clear();
}

void Puppet::Queue(std::string_view animation, bool loop) {
  const AnimationClip& clip = rig->ClipNamed(animation);
  const AnimationClip* current = player.Clip();
  if (!current) return Begin(clip, loop);
  if (queue.empty()) {
    // A clip that is already over hands over from now, not from its end: with length 1 and 2.5
    // seconds elapsed this gives 2.5, so the next clip skips nothing.
    handOver = looping ? current->EndOfPass(player.elapsed) : std::max<double>(current->Length(), player.elapsed);
  }
  queue.push_back({&clip, loop});
}

void Puppet::SetSkin(std::string_view skin) {
  rig->SkinNamed(skin);  // Refuses an unknown name here rather than when drawing.
  skinName = std::string(skin);
}

void Puppet::LateUpdate() {
  hasMoved = true;
  player.Advance(Time::Delta());
  while (!queue.empty() && player.elapsed >= handOver) {
    // Must be read before Begin sets the clock to zero. At 1.05 seconds with a handover at 1, the
    // next clip starts 0.05 seconds in.
    const double overrun = player.elapsed - handOver;
    const Queued next = queue.front();
    queue.erase(queue.begin());
    Begin(*next.clip, next.loop);
    player.Advance(overrun);
    // A looping clip with others queued behind it therefore gets a single pass.
    handOver = next.clip->Length();
  }
}

void Puppet::Begin(const AnimationClip& clip, bool loop) {
  // Samples the old clip before FadeTo replaces it; in the middle of a fade this captures the
  // blend, so nothing jumps.
  UpdatePoses();
  // There is nothing to fade from while nobody has seen it.
  player.FadeTo(clip, loop, poses, hasMoved && IsActiveAndEnabled() ? fadeSeconds : 0);
  animationName = clip.Name();
  looping = loop;
}

void Puppet::UpdatePoses() {
  poses = rig->RestPoses();
  player.Sample(poses);
}

std::span<const Puppet::Piece> Puppet::Pieces() {
  pieces.clear();
  if (!rig) return pieces;
  UpdatePoses();

  const PuppetRig::Skin& skin = rig->SkinNamed(skinName);
  joints.resize(poses.size());
  pieces.reserve(poses.size());
  // A joint multiplies in its parent's finished matrix and alpha, so parents must come first. The
  // pieces are gathered in part order afterwards, because that is the drawing order.
  for (const int i : rig->ParentsFirst()) {
    const PuppetRig::Part& part = rig->Parts()[i];
    const Pose& pose = poses[i];
    Piece& joint = joints[i];
    joint = {pose.picture == Pose::kNoPicture ? nullptr : skin[pose.picture].Get(), part.Matrix(pose), pose.alpha};
    if (part.parent == PuppetRig::Part::kNoParent) continue;
    joint.matrix = joints[part.parent].matrix * joint.matrix;
    joint.alpha *= joints[part.parent].alpha;
  }
  for (const Piece& joint : joints) {
    if (joint.sprite && joint.alpha > 0) pieces.push_back(joint);
  }
  return pieces;
}

void Puppet::Draw(DrawList& list, const Paint& paint, const Mat4& toWorld) {
  for (const Piece& piece : Pieces()) {
    list.SetTransform(toWorld * piece.matrix);
    list.Draw(*piece.sprite, piece.sprite->RectOfSize(piece.sprite->Size()),
              {paint.color.WithAlpha(paint.color.a * piece.alpha), paint.material});
  }
}

}  // namespace rq
