#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "ui/windows/anim/window_anim.h"

namespace rq {
class CanvasGroup;
}  // namespace rq

namespace rq::Norvo::WindowSystem {

/// Fades `canvasGroup` and scales `content` together. Left out, they are the object's own group and its child
/// "Content". The kinds differ in their poses.
class WindowAnimTween : public WindowAnim {
 public:
  void Describe(Fields& fields) override;

  void Open(Window& window, float duration, bool ignoreTimeScale, const WindowParameters&, Action onFinished) override;
  void Close(Window& window, float duration, bool ignoreTimeScale, const WindowParameters&, Action onFinished) override;
  void OpenImmediate(Window&, const WindowParameters&) override { JumpTo(OpenPose()); }
  void CloseImmediate(Window&, const WindowParameters&) override { JumpTo(ClosedPose()); }

 protected:
  /// How the view looks, and the way there.
  struct Look {
    float alpha;
    std::optional<float> scale;
    const Curve* scaleCurve = nullptr;
    Ease fadeEase = kDefaultEase;
  };

  virtual Look OpenPose() const = 0;
  virtual Look ClosedPose() const = 0;

  void JumpTo(const Look& look);
  void AnimateTo(const Look& look, float duration, bool ignoreTimeScale, Action onFinished);

 private:
  void OnLoaded() override;

  Ref<CanvasGroup> canvasGroup;
  Ref<GameObject> content;
  Tween currentTween;
};

/// Only fades, and needs no `content`.
class WindowAnimTweenFade final : public WindowAnimTween {
  Look OpenPose() const override { return {1}; }
  Look ClosedPose() const override { return {0}; }
};

/// Overshoots and settles when it opens, and swells before it shrinks away.
class WindowAnimTweenPingPong final : public WindowAnimTween {
 public:
  void Describe(Fields& fields) override;

 private:
  Look OpenPose() const override { return {1, 1, &openCurve, Ease::InOutSine}; }
  Look ClosedPose() const override { return {0, 0.22146F, &closeCurve, Ease::InOutSine}; }

  Curve openCurve{{{0, 0}, {0.5714F, 1.144847F}, {0.8F, 0.95F}, {1, 1}}};
  Curve closeCurve{{{0, 0}, {0.2F, 0.05F}, {0.4286F, -0.144847F}, {1, 1}}};
};

/// Grows in, and goes the way it came.
class WindowAnimTweenFadeAndScaleMirror : public WindowAnimTween {
 public:
  void Describe(Fields& fields) override;

 protected:
  Look OpenPose() const override { return {1, normalScale}; }
  Look ClosedPose() const override { return {0, minScale}; }

  float minScale = 0.9F;
  float normalScale = 1;
};

/// Grows in, and grows on as it fades out.
class WindowAnimTweenFadeAndScaleUp final : public WindowAnimTweenFadeAndScaleMirror {
 public:
  void Describe(Fields& fields) override;

  void Open(Window& window, float duration, bool ignoreTimeScale, const WindowParameters&, Action onFinished) override;
  void Close(Window& window, float duration, bool ignoreTimeScale, const WindowParameters&, Action onFinished) override;

 private:
  Look ClosedPose() const override { return {0, 0}; }

  float maxScale = 1.1F;
};

}  // namespace rq::Norvo::WindowSystem
