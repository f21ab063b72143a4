#pragma once

#include "engine/gui/graphic.h"

namespace rq {

/// A sprite in a rectangle, or without one a plain colour. A sprite that has borders is nine-sliced when stretched.
///
///     Image: {sprite: sprites/ui/panel.svg}          Image: {color: ink 0.6}
///     Image: {sprite: sprites/sky.svg, fit: Cover}   Image: {sprite: sprites/ui/bar_fill.svg, fillAmount: 0.3}
///
/// - `fit`: `Stretch`; `Contain` keeps the sprite's shape inside the rectangle; `Cover` keeps it and crops the rest.
/// - `fillAmount`: how much shows from the left, from 0 to 1. A sliced sprite shortens and keeps both ends.
/// - `borderScale`: of the sliced borders, in local units per design pixel.
class Image : public Graphic {
 public:
  enum class Fit { Stretch, Contain, Cover };
  BOOST_DESCRIBE_NESTED_ENUM(Fit, Stretch, Contain, Cover)

  void Describe(Fields& fields) override;
  /// The sprite's size; when only the other side is given, what keeps an unsliced sprite's shape.
  std::optional<float> PreferredSize(Axis axis) const override;

  Ref<Sprite> GetSprite() const { return sprite; }
  void SetSprite(Ref<Sprite> value);

  /// Shown in place of the sprite while it is set.
  Ref<Sprite> overrideSprite;
  Fit fit = Fit::Stretch;
  float fillAmount = 1;
  float borderScale = 1;

 private:
  void Draw(DrawList& list, const Paint& paint, const Mat4& toWorld) override;
  bool IsSliced(const Sprite& shown) const;

  Ref<Sprite> sprite;
};

}  // namespace rq
