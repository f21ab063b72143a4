#include "ui/widgets/grey_effect.h"

#include "engine/gui/button.h"
#include "engine/gui/image.h"
#include "engine/gui/text.h"
#include "engine/render/sprite_renderer.h"

namespace rq::Norvo::UI {

void GreyEffectBase::Describe(Fields& fields) {
  fields("shaderGrey", shaderGrey);
  fields("keyFloatGrey", keyFloatGrey);
  fields("valueNormal", valueNormal);
  fields("valueGrey", valueGrey);
  fields("isGrey", isGrey);
  fields("updateOnStart", updateOnStart);
}

void GreyEffectBase::SetGrey(bool grey) {
  if (!matGrey) {
    matGrey = Material::Create(shaderGrey);
    HandOut(matGrey);
  }
  matGrey->SetFloat(keyFloatGrey, grey ? valueGrey : valueNormal);
  ShowOthers(grey);
}

void GreyEffectBase::SetIsGrey(bool grey) {
  isGrey = grey;
  SetGrey(grey);
}

void GreyEffectBase::Start() {
  if (updateOnStart) SetGrey(true);
}

void GreyEffect::Describe(Fields& fields) {
  GreyEffectBase::Describe(fields);
  fields("button", button);
  fields("deactiveButtonWhenGrey", deactiveButtonWhenGrey);
  fields("listImage", listImage);
  fields("listText", listText);
  fields("colorTextGrey", colorTextGrey);
}

void GreyEffect::HandOut(Ref<Material> material) {
  for (const Ref<Image> image : listImage) image->material = material;
}

void GreyEffect::ShowOthers(bool grey) {
  if (button) button->SetInteractable(!grey || !deactiveButtonWhenGrey);
  normalColors.Show(listText, &Text::color, grey ? std::optional(colorTextGrey) : std::nullopt);
}

void GreyEffectSpriteRenderer::Describe(Fields& fields) {
  GreyEffectBase::Describe(fields);
  fields("listSpriteRenderer", listSpriteRenderer);
}

void GreyEffectSpriteRenderer::HandOut(Ref<Material> material) {
  for (const Ref<SpriteRenderer> renderer : listSpriteRenderer) renderer->material = material;
}

}  // namespace rq::Norvo::UI
