/*
 * Greys views by changing one float on a material they share. `SetGrey` creates the material on
 * its first call, has the subclass hand it out, then sets the float and lets `ShowOthers` treat
 * what has no such material. `SetIsGrey` also stores the state.
 */
#include "ui/widgets/grey_effect.h"

#include "engine/gui/button.h"
#include "engine/gui/image.h"
#include "engine/gui/text.h"
#include "engine/render/sprite_renderer.h"

namespace rq::Norvo::UI {

void GreyEffectBase::Describe(Fields& fields) {
  fields("m_shaderGrey", m_shaderGrey);
  fields("m_keyFloatGrey", m_keyFloatGrey);
  fields("m_valueNormal", m_valueNormal);
  fields("m_valueGrey", m_valueGrey);
  fields("m_isGrey", m_isGrey);
  fields("m_updateOnStart", m_updateOnStart);
}

void GreyEffectBase::SetGrey(bool grey) {
  // Even a first call with false creates and assigns the material. Later calls change just its
  // float, and the views do not get their earlier material back.
  if (!m_matGrey) {
    m_matGrey = Material::Create(m_shaderGrey);
    HandOut(m_matGrey);
  }
  m_matGrey->SetFloat(m_keyFloatGrey, grey ? m_valueGrey : m_valueNormal);
  ShowOthers(grey);
}

void GreyEffectBase::SetIsGrey(bool grey) {
  m_isGrey = grey;
  SetGrey(grey);
}

void GreyEffectBase::Start() {
  if (m_updateOnStart) SetGrey(true);
}

void GreyEffect::Describe(Fields& fields) {
  GreyEffectBase::Describe(fields);
  fields("m_button", m_button);
  fields("m_deactiveButtonWhenGrey", m_deactiveButtonWhenGrey);
  fields("m_listImage", m_listImage);
  fields("m_listText", m_listText);
  fields("m_colorTextGrey", m_colorTextGrey);
}

void GreyEffect::HandOut(Ref<Material> material) {
  for (const Ref<Image> image : m_listImage) image->material = material;
}

void GreyEffect::ShowOthers(bool grey) {
  // The button is locked only when the effect is grey and the flag is on; in the other three cases
  // it is interactable.
  if (m_button) m_button->SetInteractable(!grey || !m_deactiveButtonWhenGrey);
  m_dictColorTextNormal.Show(m_listText, &Text::color, grey ? std::optional(m_colorTextGrey) : std::nullopt);
}

void GreyEffectSpriteRenderer::Describe(Fields& fields) {
  GreyEffectBase::Describe(fields);
  fields("m_listSpriteRenderer", m_listSpriteRenderer);
}

void GreyEffectSpriteRenderer::HandOut(Ref<Material> material) {
  for (const Ref<SpriteRenderer> renderer : m_listSpriteRenderer) renderer->material = material;
}

}  // namespace rq::Norvo::UI
