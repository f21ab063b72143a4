/*
 * Switches graphics, texts and a button between their normal and gray looks. The base class holds
 * the state and calls `ExecuteSetGray`, where the UI class applies it to its three kinds of
 * target. Subclasses differ in where `GrayMaterial` comes from.
 */
#include "ui/widgets/gray_effect.h"

#include "engine/gui/button.h"
#include "engine/gui/text.h"

namespace rq::Norvo::UI {

void GrayEffect::Describe(Fields& fields) {
  fields("m_isGray", m_isGray);
  fields("m_updateOnStart", m_updateOnStart);
  fields.Method<bool>("SetGray", [this](bool gray) { SetGray(gray); });
}

void GrayEffect::SetGray(bool gray) {
  m_isGray = gray;
  ExecuteSetGray(gray);
}

void GrayEffect::Start() {
  // Applies a stored false as well, which makes the looks of that moment the ones to restore
  // later.
  if (m_updateOnStart) ExecuteSetGray(m_isGray);
}

void GrayEffectUI::Describe(Fields& fields) {
  GrayEffect::Describe(fields);
  fields("m_button", m_button);
  fields("m_buttonInteractableWhenGray", m_buttonInteractableWhenGray);
  fields("m_listGraphic", m_listGraphic);
  fields("m_textColorWhenGray", m_textColorWhenGray);
  fields("m_listText", m_listText);
}

void GrayEffectUI::SetButtonInteractableWhenGray(bool interactable) {
  m_buttonInteractableWhenGray = interactable;
  // Only the button depends on this flag, so graphics and texts are left as they are.
  UpdateButton(IsGray());
}

void GrayEffectUI::ExecuteSetGray(bool gray) {
  UpdateButton(gray);
  // An empty optional asks for the remembered looks. `GrayMaterial` is called only on the gray
  // branch, so turning gray off never creates a material.
  dictGraphicNormalMaterial.Show(m_listGraphic, &Graphic::material,
                                 gray ? std::optional(GrayMaterial()) : std::nullopt);
  dictTextNormalColor.Show(m_listText, &Text::color, gray ? std::optional(m_textColorWhenGray) : std::nullopt);
}

void GrayEffectUI::UpdateButton(bool gray) const {
  if (m_button) m_button->SetInteractable(!gray || m_buttonInteractableWhenGray);
}

void GrayEffectUIReplaceMaterial::Describe(Fields& fields) {
  GrayEffectUI::Describe(fields);
  fields("m_grayMaterial", m_grayMaterial);
}

void GrayEffectUIReplaceMaterialWithShader::Describe(Fields& fields) {
  GrayEffectUI::Describe(fields);
  fields("m_grayShader", m_grayShader);
  fields("m_grayFloatName", m_grayFloatName);
  fields("m_grayValue", m_grayValue);
}

Ref<Material> GrayEffectUIReplaceMaterialWithShader::GrayMaterial() {
  // Made once and reused by later calls; this component owns it and destroys it in `OnDestroy`.
  if (!m_grayMaterial) {
    m_grayMaterial = Material::Create(m_grayShader);
    m_grayMaterial->SetFloat(m_grayFloatName, m_grayValue);
  }
  return m_grayMaterial;
}

}  // namespace rq::Norvo::UI
