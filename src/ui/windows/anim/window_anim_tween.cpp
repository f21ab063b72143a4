/*
 * Moves a window between poses, each a Look with an alpha for canvasGroup and an optional scale
 * for content. Open and Close hand a pose to AnimateTo, which runs fade and scale side by side in
 * one sequence, while the immediate calls go through JumpTo. Both kill currentTween first, so an
 * interrupted transition can't go on changing the view.
 */
#include "ui/windows/anim/window_anim_tween.h"

#include "engine/animation/tweens.h"
#include "engine/gui/canvas_group.h"
#include "ui/windows/window.h"

namespace rq::Norvo::WindowSystem {

void WindowAnimTween::Describe(Fields& fields) {
  fields("canvasGroup", canvasGroup);
  fields("content", content);
}

void WindowAnimTween::OnLoaded() {
  if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
  if (!content) content = Object().Find("Content");
}

void WindowAnimTween::Open(Window&, float duration, bool ignoreTimeScale, const WindowParameters&, Action onFinished) {
  AnimateTo(OpenPose(), duration, ignoreTimeScale, std::move(onFinished));
}

void WindowAnimTween::Close(Window&, float duration, bool ignoreTimeScale, const WindowParameters&, Action onFinished) {
  AnimateTo(ClosedPose(), duration, ignoreTimeScale, std::move(onFinished));
}

void WindowAnimTween::JumpTo(const Look& look) {
  currentTween.Kill();
  if (canvasGroup) canvasGroup->alpha = look.alpha;
  // A pose without a scale never touches content, so that reference may stay empty for it.
  if (look.scale) content->transform.SetLocalScale(Vec3(*look.scale));
}

void WindowAnimTween::AnimateTo(const Look& look, float duration, bool ignoreTimeScale, Action onFinished) {
  currentTween.Kill();
  const Sequence sequence(this);
  if (look.scale) {
    const Tween scale = Tweens::Scale(content, *look.scale, duration);
    sequence.Insert(0, look.scaleCurve ? scale.SetEase(*look.scaleCurve) : scale);
  }
  if (canvasGroup) sequence.Insert(0, Tweens::Fade(canvasGroup, look.alpha, duration).SetEase(look.fadeEase));
  currentTween = sequence.SetUnscaled(ignoreTimeScale).OnComplete(std::move(onFinished));
}

void WindowAnimTweenPingPong::Describe(Fields& fields) {
  WindowAnimTween::Describe(fields);
  fields("openCurve", openCurve);
  fields("closeCurve", closeCurve);
}

void WindowAnimTweenFadeAndScaleMirror::Describe(Fields& fields) {
  WindowAnimTween::Describe(fields);
  fields("minScale", minScale);
  fields("normalScale", normalScale);
}

void WindowAnimTweenFadeAndScaleUp::Describe(Fields& fields) {
  WindowAnimTweenFadeAndScaleMirror::Describe(fields);
  fields("maxScale", maxScale);
}

void WindowAnimTweenFadeAndScaleUp::Open(Window& window, float duration, bool ignoreTimeScale, const WindowParameters&,
                                         Action onFinished) {
  // The last close may have left content at maxScale, so a fresh opening is put back to minScale
  // and, with the defaults, grows from 0.9 to 1. One that interrupts a close has Closing as its
  // previous state and goes on from the current look.
  if (window.preWindowState == WindowState::Closed || window.preWindowState == WindowState::Null) JumpTo({0, minScale});
  AnimateTo(OpenPose(), duration, ignoreTimeScale, std::move(onFinished));
}

void WindowAnimTweenFadeAndScaleUp::Close(Window& window, float duration, bool ignoreTimeScale, const WindowParameters&,
                                          Action onFinished) {
  // Window has already entered Closing here, so preWindowState tells where the close began. Coming
  // from Opening, it skips the jump and leaves from the half-open look.
  if (window.preWindowState == WindowState::Opened || window.preWindowState == WindowState::Null) JumpTo(OpenPose());
  AnimateTo({0, maxScale}, duration, ignoreTimeScale, std::move(onFinished));
}

}  // namespace rq::Norvo::WindowSystem
