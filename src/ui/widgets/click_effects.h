#pragma once

#include "engine/animation/tween.h"
#include "engine/gui/pointer_handlers.h"
#include "engine/scene/component.h"

namespace rq::Norvo::AudioSystem {
class AudioAsset;
}

namespace rq::Norvo::UI {

/// Shrinks its object under the finger, on unscaled time, and may click.
class ButtonClickEffect_Scale final : public Component, public PressHandler {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { ScaleTo(normalScale); }

  void ScaleTo(float scale);

  float normalScale = 1;
  float pointerDownScale = 0.95F;
  float scaleDuration = 0.15F;
  Ref<AudioSystem::AudioAsset> clickSfx;
  Tween currentTween;
};

/// Plays a sound when its object is pressed, and one when it is clicked.
class SoundEffectUI final : public Component, public PressHandler {
 public:
  void Describe(Fields& fields) override;

 private:
  struct ModuleData {
    void Describe(Fields& fields);
    void Play() const;

    bool m_turnOn = false;
    Ref<AudioSystem::AudioAsset> audioAsset;
  };

  void OnPointerDown(const PointerEvent&) override { m_onPointerDown.Play(); }
  void OnPointerClick(const PointerEvent&) override { m_onClick.Play(); }

  ModuleData m_onPointerDown;
  ModuleData m_onClick;
};

}  // namespace rq::Norvo::UI
