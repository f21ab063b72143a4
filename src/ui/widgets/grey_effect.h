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
  bool IsGrey() const { return isGrey; }
  /// Stores a state and shows it.
  void SetIsGrey(bool grey);

 private:
  void Start() final;
  void OnDestroy() final { Destroy(matGrey); }

  virtual void HandOut(Ref<Material> material) = 0;
  /// Changes what the material does not reach.
  virtual void ShowOthers(bool /*grey*/) {}

  Shader shaderGrey = Shader::Gray;
  std::string keyFloatGrey{Material::kEffectAmount};
  float valueNormal = 0;
  float valueGrey = 1;
  bool isGrey = false;
  bool updateOnStart = false;  ///< Starts grey, whatever is stored.
  Ref<Material> matGrey;
};

/// For images, with texts and a button.
class GreyEffect final : public GreyEffectBase {
 public:
  void Describe(Fields& fields) override;

  Ref<Button> ButtonAttached() const { return button; }

 private:
  void HandOut(Ref<Material> material) override;
  void ShowOthers(bool grey) override;

  Ref<Button> button;
  bool deactiveButtonWhenGrey = true;
  std::vector<Ref<Image>> listImage;
  std::vector<Ref<Text>> listText;
  Color colorTextGrey{0.5F, 0.5F, 0.5F};
  NormalLooks<Color> normalColors{Color::Black()};
};

/// For sprites in the world.
class GreyEffectSpriteRenderer final : public GreyEffectBase {
 public:
  void Describe(Fields& fields) override;

 private:
  void HandOut(Ref<Material> material) override;

  std::vector<Ref<SpriteRenderer>> listSpriteRenderer;
};

}  // namespace rq::Norvo::UI
