#pragma once

#include "engine/gui/graphic.h"

namespace rq {

/// A sprite in a rectangle, or without one a plain colour. A sprite that has borders is nine-sliced when stretched.
///
///     Image: {sprite: sprites/ui/panel.svg}          Image: {color: ink 0.6}
///     Image: {sprite: sprites/sky.svg, fit: Cover}   Image: {sprite: sprites/ui/bar_fill.svg, fillAmount: 0.3}
///
/// - `fit`: `Stretch`; `Contain` keeps the sprite's shape inside the rectangle; `Cover` keeps it and crops the rest.
/// - `fillAmount`: how much shows, from 0 to 1. `fill` is where that part starts: `Left`, `Right`, `Bottom` or `Top`,
///   or the top of a dial, going `Clockwise` or `Anticlockwise`. A sliced sprite shortens and keeps both ends.
/// - `borderScale`: of the sliced borders, in local units per design pixel.
class Image : public Graphic {
 public:
  enum class Fit { Stretch, Contain, Cover };
  BOOST_DESCRIBE_NESTED_ENUM(Fit, Stretch, Contain, Cover)
  enum class Fill { Left, Right, Bottom, Top, Clockwise, Anticlockwise };
  BOOST_DESCRIBE_NESTED_ENUM(Fill, Left, Right, Bottom, Top, Clockwise, Anticlockwise)

  void Describe(Fields& fields) override;
  /// The sprite's size; when only the other side is given, what keeps an unsliced sprite's shape.
  std::optional<float> PreferredSize(Axis axis) const override;

  Ref<Sprite> GetSprite() const { return sprite; }
  void SetSprite(Ref<Sprite> value);

  /// Shown in place of the sprite while it is set.
  Ref<Sprite> overrideSprite;
  Fit fit = Fit::Stretch;
  Fill fill = Fill::Left;
  float fillAmount = 1;
  float borderScale = 1;

 private:
  void Draw(DrawList& list, const Paint& paint, const Mat4& toWorld) override;
  bool IsSliced(const Sprite& shown) const;

  Ref<Sprite> sprite;
};

/// Stretches the part `uv` of a `texture` over its rectangle, in fractions from the bottom left. Beyond 0 to 1 the
/// picture repeats.
class RawImage final : public Graphic {
 public:
  void Describe(Fields& fields) override;

  Ref<Sprite> texture;
  Rect uv{Vec2(0), Vec2(1)};

 private:
  void Draw(DrawList& list, const Paint& paint, const Mat4& toWorld) override;
};

}  // namespace rq
