/*
 * Gives a pressed object feedback, by a scale tween, by sounds, or both. Pointer handlers start
 * the tween or play a sound at once, and the settings come from the described fields.
 */
#include "ui/widgets/click_effects.h"

#include "engine/animation/tweens.h"
#include "ui/audio/audio_asset.h"

namespace rq::Norvo::UI {

void ButtonClickEffect_Scale::Describe(Fields& fields) {
  fields("normalScale", normalScale);
  fields("pointerDownScale", pointerDownScale);
  fields("scaleDuration", scaleDuration);
  fields("clickSfx", clickSfx);
}

void ButtonClickEffect_Scale::OnPointerDown(const PointerEvent&) {
  ScaleTo(pointerDownScale);
  AudioSystem::AudioAssetExtension::PlayIfSet(clickSfx);
}

void ButtonClickEffect_Scale::ScaleTo(float scale) {
  // A release can come before the press tween has ended; killing that one first keeps two tweens
  // from driving the same scale.
  currentTween.Kill();
  currentTween = Tweens::Scale(Object(), scale, scaleDuration).SetEase(Ease::Linear).SetUnscaled();
}

void SoundEffectUI::ModuleData::Describe(Fields& fields) {
  fields("m_turnOn", m_turnOn);
  fields("audioAsset", audioAsset);
}

void SoundEffectUI::ModuleData::Play() const {
  if (m_turnOn) AudioSystem::AudioAssetExtension::Play(audioAsset);
}

void SoundEffectUI::Describe(Fields& fields) {
  fields("m_onPointerDown", m_onPointerDown);
  fields("m_onClick", m_onClick);
}

}  // namespace rq::Norvo::UI
