/*
 * Sizes and draws a sprite or a plain colour in its rectangle. `PreferredSize` answers the layout
 * from `sprite` alone, while `Draw` prefers `overrideSprite`, so an override changes the picture
 * but not the layout. Both ask `IsSliced`, which chooses between stretching the borders apart and
 * drawing the sprite whole.
 */
#include "engine/gui/image.h"

#include "engine/render/sprite.h"

namespace rq {
namespace {

/// The part of `rect` that `share` names in fractions of it.
Rect PartOf(const Rect& rect, const Rect& share) { return {rect.At(share.min), rect.At(share.max)}; }

}  // namespace

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", sprite);
  fields("fit", fit);
  fields("fillAmount", fillAmount);
  fields("borderScale", borderScale);
}

std::optional<float> Image::PreferredSize(Axis axis) const {
  if (!sprite) return std::nullopt;
  const float natural = Along(sprite->Size(), axis);
  if (IsSliced(*sprite)) return natural * borderScale;
  const RectTransform& rect = GetRectTransform();
  const Axis other = Across(axis);
  // Only a side left open beside a given one is scaled: a 200 x 100 sprite given the width 100
  // asks for the height 100 * 100 / 200 = 50.
  if (rect.FitsContent(other) || !rect.FitsContent(axis)) return natural;
  return natural * Along(rect.Size() / sprite->Size(), other);
}

void Image::SetSprite(Ref<Sprite> value) {
  if (std::exchange(sprite, value) != value) MarkLayoutDirty();
}

bool Image::IsSliced(const Sprite& shown) const {
  const auto& [left, top, right, bottom] = shown.Borders();
  return fit == Fit::Stretch && left + top + right + bottom > 0;
}

void Image::Draw(DrawList& list, const Paint& paint, const Mat4&) {
  Rect rect = GetRectTransform().LocalRect();
  const float amount = Clamp01(fillAmount);
  if (rect.IsEmpty() || amount == 0) return;

  const Sprite* shown = overrideSprite ? overrideSprite.Get() : sprite.Get();
  Rect uv = kWhole;
  if (shown && fit != Fit::Stretch) {
    const Vec2 stretch = rect.Size() / shown->Size();
    if (fit == Fit::Contain) rect = Rect::Around(rect.Center(), shown->Size() * std::min(stretch.x, stretch.y));
    // The larger stretch fills its side and the other side is cropped evenly: a square sprite in a
    // 200 x 100 rectangle has stretch (2, 1) and shows the middle half of its height.
    if (fit == Fit::Cover) uv = Rect::Around(Vec2(0.5F), stretch / std::max(stretch.x, stretch.y));
  }

  // The same share cuts both the rectangle and `uv`, so an unsliced sprite is cut off rather than
  // squeezed.
  const Rect share{Vec2(0), Vec2(amount, 1)};
  if (!shown) {
    list.Fill(PartOf(rect, share), paint);
  } else if (IsSliced(*shown)) {
    list.DrawSliced(*shown, PartOf(rect, share), borderScale, paint);
  } else {
    list.Draw(*shown, PartOf(rect, share), paint, PartOf(uv, share));
  }
}

}  // namespace rq
