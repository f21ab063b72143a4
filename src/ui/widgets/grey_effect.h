#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "ui/widgets/normal_looks.h"

namespace rq {
class Button;
class Image;
class SpriteRenderer;
class Text;
}  // namespace rq

namespace rq::Norvo::UI {

/// Greys pictures out through one material of its own, which they keep from the first call on.
class GreyEffectBase : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Shows a state without storing it.
  void SetGrey(bool grey);
  bool IsGrey() const { return m_isGrey; }
  /// Stores a state and shows it.
  void SetIsGrey(bool grey);

 private:
  void Start() final;
  void OnDestroy() final { Destroy(m_matGrey); }

  virtual void HandOut(Ref<Material> material) = 0;
  /// Changes what the material does not reach.
  virtual void ShowOthers(bool /*grey*/) {}

  Shader m_shaderGrey = Shader::Gray;
  std::string m_keyFloatGrey{Material::kEffectAmount};
  float m_valueNormal = 0;
  float m_valueGrey = 1;
  bool m_isGrey = false;
  bool m_updateOnStart = false;  ///< Starts grey, whatever is stored.
  Ref<Material> m_matGrey;
};

/// For images, with texts and a button.
class GreyEffect final : public GreyEffectBase {
 public:
  void Describe(Fields& fields) override;

  Ref<Button> ButtonAttached() const { return m_button; }

 private:
  void HandOut(Ref<Material> material) override;
  void ShowOthers(bool grey) override;

  Ref<Button> m_button;
  bool m_deactiveButtonWhenGrey = true;
  std::vector<Ref<Image>> m_listImage;
  std::vector<Ref<Text>> m_listText;
  Color m_colorTextGrey{0.5F, 0.5F, 0.5F};
  NormalLooks<Color> m_dictColorTextNormal{Color::Black()};
};

/// For sprites in the world.
class GreyEffectSpriteRenderer final : public GreyEffectBase {
 public:
  void Describe(Fields& fields) override;

 private:
  void HandOut(Ref<Material> material) override;

  std::vector<Ref<SpriteRenderer>> m_listSpriteRenderer;
};

}  // namespace rq::Norvo::UI
