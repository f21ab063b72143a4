#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "ui/widgets/normal_looks.h"

namespace rq {
class Button;
class Graphic;
class Text;
}  // namespace rq

namespace rq::Norvo::UI {

/// A switch that grays something out.
class GrayEffect : public Component {
 public:
  void Describe(Fields& fields) override;

  bool IsGray() const { return m_isGray; }
  void SetGray(bool gray);

  bool m_updateOnStart = false;  ///< Applies the stored state when it starts.

 protected:
  void Start() override;
  virtual void ExecuteSetGray(bool gray) = 0;

 private:
  bool m_isGray = false;
};

/// Grays graphics by swapping their material and texts by their colour, and may lock a button meanwhile. What they
/// looked like at the first call is what they get back.
class GrayEffectUI : public GrayEffect {
 public:
  void Describe(Fields& fields) override;

  Ref<Button> GetButton() const { return m_button; }
  bool ButtonInteractableWhenGray() const { return m_buttonInteractableWhenGray; }
  void SetButtonInteractableWhenGray(bool interactable);
  virtual Ref<Material> GrayMaterial() = 0;

  std::vector<Ref<Graphic>> m_listGraphic;
  Color m_textColorWhenGray = Color::Black();
  std::vector<Ref<Text>> m_listText;

 private:
  void ExecuteSetGray(bool gray) final;
  void UpdateButton(bool gray) const;

  Ref<Button> m_button;
  bool m_buttonInteractableWhenGray = false;
  NormalLooks<Ref<Material>> dictGraphicNormalMaterial{nullptr};
  NormalLooks<Color> dictTextNormalColor{Color::Black()};
};

/// Uses a material from the data.
class GrayEffectUIReplaceMaterial final : public GrayEffectUI {
 public:
  void Describe(Fields& fields) override;

  Ref<Material> GrayMaterial() override { return m_grayMaterial; }
  void SetGrayMaterial(Ref<Material> material) { m_grayMaterial = material; }

 private:
  Ref<Material> m_grayMaterial;
};

/// Makes a material of its own when it first needs one.
class GrayEffectUIReplaceMaterialWithShader final : public GrayEffectUI {
 public:
  void Describe(Fields& fields) override;

  Ref<Material> GrayMaterial() override;

 private:
  void OnDestroy() override { Destroy(m_grayMaterial); }

  Shader m_grayShader = Shader::Gray;
  std::string m_grayFloatName{Material::kEffectAmount};
  float m_grayValue = 1;
  Ref<Material> m_grayMaterial;
};

}  // namespace rq::Norvo::UI
