#pragma once

#include <string>

#include "ui/windows/anim/window_anim.h"

namespace rq {
class Animator;
}  // namespace rq

namespace rq::Norvo::WindowSystem {

/// Drives an animator's states by hand, so that a transition that is turned round goes on from where the view is. With
/// `mirrorOpenToClose`, closing plays the open state backwards. The animator is by default the object's own.
class WindowAnimAnimator final : public WindowAnim {
 public:
  void Describe(Fields& fields) override;

  void Open(Window&, float duration, bool ignoreTimeScale, const WindowParameters&, Action onFinished) override;
  void Close(Window&, float duration, bool ignoreTimeScale, const WindowParameters&, Action onFinished) override;
  void OpenImmediate(Window&, const WindowParameters&) override { JumpTo(OpenEnd()); }
  void CloseImmediate(Window&, const WindowParameters&) override { JumpTo(CloseEnd()); }

 private:
  /// Where a transition ends.
  struct End {
    std::string stateName;
    float normalizedTime;
  };

  void OnLoaded() override;
  void Awake() override;
  void OnDisable() override;

  End OpenEnd() const { return {stateNameOpen, 1}; }
  End CloseEnd() const { return mirrorOpenToClose ? End{stateNameOpen, 0} : End{stateNameClose, 1}; }

  void Cancel();
  void JumpTo(const End& end);
  void AnimateTo(End end, float duration, bool ignoreTimeScale, Action onFinished);
  Timeline DoAnimation(End end, float duration, bool ignoreTimeScale, Action onFinished);
  void Show(const std::string& stateName, float normalizedTime);

  Ref<Animator> animator;
  std::string stateNameOpen = "Open";
  bool mirrorOpenToClose = false;
  std::string stateNameClose = "Close";
  TimelineHandle runner;
  Action currentActionOnFinishedExecuteClose;
  float lastNormalized = 0;
};

}  // namespace rq::Norvo::WindowSystem
