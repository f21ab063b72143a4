/*
 * Plays animator states by setting their time frame by frame. Open and Close cancel the running
 * timeline, then AnimateTo starts DoAnimation, which moves to the end's time and calls onFinished.
 * JumpTo shows the end pose at once. Show records each position in lastNormalized, from which the
 * next transition starts.
 */
#include "ui/windows/anim/window_anim_animator.h"

#include "engine/animation/animator.h"

namespace rq::Norvo::WindowSystem {

void WindowAnimAnimator::Describe(Fields& fields) {
  fields("animator", animator);
  fields("stateNameOpen", stateNameOpen);
  fields("mirrorOpenToClose", mirrorOpenToClose);
  fields("stateNameClose", stateNameClose);
}

void WindowAnimAnimator::OnLoaded() {
  if (!animator) animator = GetComponent<Animator>();
}

void WindowAnimAnimator::Awake() { animator->speed = 0; }

void WindowAnimAnimator::OnDisable() {
  // The timeline has gone with the component, and the window must not stay half closed.
  const Action finishClose = currentActionOnFinishedExecuteClose;
  if (!finishClose) return;
  // JumpTo clears the member through Cancel, hence the local copy.
  JumpTo(CloseEnd());
  finishClose();
}

void WindowAnimAnimator::Open(Window&, float duration, bool ignoreTimeScale, const WindowParameters&,
                              Action onFinished) {
  Cancel();
  AnimateTo(OpenEnd(), duration, ignoreTimeScale, std::move(onFinished));
}

void WindowAnimAnimator::Close(Window&, float duration, bool ignoreTimeScale, const WindowParameters&,
                               Action onFinished) {
  Cancel();
  // Set after Cancel, which would clear it. OnDisable uses it to complete a close that is cut
  // short.
  currentActionOnFinishedExecuteClose = onFinished;
  AnimateTo(CloseEnd(), duration, ignoreTimeScale, std::move(onFinished));
}

void WindowAnimAnimator::Cancel() {
  runner.Stop();
  currentActionOnFinishedExecuteClose = nullptr;
}

void WindowAnimAnimator::JumpTo(const End& end) {
  Cancel();
  Show(end.stateName, end.normalizedTime);
}

void WindowAnimAnimator::AnimateTo(End end, float duration, bool ignoreTimeScale, Action onFinished) {
  animator->Object().SetActive(true);
  animator->SetEnabled(true);
  // Separate open and close states both run from 0 to 1, so the position is flipped: an opening
  // stopped at 0.3 starts the close state at 0.7. Mirrored closing runs the open state back from
  // 0.3 and needs no flip.
  if (!mirrorOpenToClose) lastNormalized = 1 - lastNormalized;
  // A transition that is over at once may start the next from inside this call.
  const TimelineHandle started =
      StartTimeline(DoAnimation(std::move(end), duration, ignoreTimeScale, std::move(onFinished)));
  if (started.IsRunning()) runner = started;
}

Timeline WindowAnimAnimator::DoAnimation(End end, float duration, bool ignoreTimeScale, Action onFinished) {
  for (float position = lastNormalized; position != end.normalizedTime;) {
    Show(end.stateName, position);
    co_await EndOfFrame();
    const float delta = ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
    position = MoveTowards(position, end.normalizedTime, delta / duration);
  }
  Show(end.stateName, end.normalizedTime);
  // Cleared before the call, because onFinished may deactivate the object, and OnDisable would
  // then finish the close a second time.
  currentActionOnFinishedExecuteClose = nullptr;
  onFinished();
}

void WindowAnimAnimator::Show(const std::string& stateName, float normalizedTime) {
  lastNormalized = normalizedTime;
  animator->Play(stateName, normalizedTime);
  animator->Advance(0);
}

}  // namespace rq::Norvo::WindowSystem
