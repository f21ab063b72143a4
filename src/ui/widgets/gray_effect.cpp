#include "ui/widgets/gray_effect.h"

#include "engine/gui/button.h"
#include "engine/gui/text.h"

namespace rq::Norvo::UI {

void GrayEffect::Describe(Fields& fields) {
  fields("isGray", isGray);
  fields("updateOnStart", updateOnStart);
  fields.Method<bool>("SetGray", [this](bool gray) { SetGray(gray); });
}

void GrayEffect::SetGray(bool gray) {
  isGray = gray;
  ExecuteSetGray(gray);
}

void GrayEffect::Start() {
  if (updateOnStart) ExecuteSetGray(isGray);
}

void GrayEffectUI::Describe(Fields& fields) {
  GrayEffect::Describe(fields);
  fields("button", button);
  fields("buttonInteractableWhenGray", buttonInteractableWhenGray);
  fields("listGraphic", listGraphic);
  fields("textColorWhenGray", textColorWhenGray);
  fields("listText", listText);
}

void GrayEffectUI::SetButtonInteractableWhenGray(bool interactable) {
  buttonInteractableWhenGray = interactable;
  UpdateButton(IsGray());
}

void GrayEffectUI::ExecuteSetGray(bool gray) {
  UpdateButton(gray);
  normalMaterials.Show(listGraphic, &Graphic::material, gray ? std::optional(GrayMaterial()) : std::nullopt);
  normalColors.Show(listText, &Text::color, gray ? std::optional(textColorWhenGray) : std::nullopt);
}

void GrayEffectUI::UpdateButton(bool gray) const {
  if (button) button->SetInteractable(!gray || buttonInteractableWhenGray);
}

void GrayEffectUIReplaceMaterial::Describe(Fields& fields) {
  GrayEffectUI::Describe(fields);
  fields("grayMaterial", grayMaterial);
}

void GrayEffectUIReplaceMaterialWithShader::Describe(Fields& fields) {
  GrayEffectUI::Describe(fields);
  fields("grayShader", grayShader);
  fields("grayFloatName", grayFloatName);
  fields("grayValue", grayValue);
}

Ref<Material> GrayEffectUIReplaceMaterialWithShader::GrayMaterial() {
  if (!grayMaterial) {
    grayMaterial = Material::Create(grayShader);
    grayMaterial->SetFloat(grayFloatName, grayValue);
  }
  return grayMaterial;
}

}  // namespace rq::Norvo::UI
