#include "engine/gui/image.h"

#include <array>

#include "engine/render/sprite.h"

namespace rq {
namespace {

/// The part of `rect` that `share` names in fractions of it.
Rect PartOf(const Rect& rect, const Rect& share) { return {rect.At(share.min), rect.At(share.max)}; }

Rect FilledShare(Image::Fill fill, float amount) {
  Rect share = kWhole;
  if (fill == Image::Fill::Left) share.max.x = amount;
  if (fill == Image::Fill::Right) share.min.x = 1 - amount;
  if (fill == Image::Fill::Bottom) share.max.y = amount;
  if (fill == Image::Fill::Top) share.min.y = 1 - amount;
  return share;
}

/// Draws a wedge from the top, in eighths of a turn so that each triangle ends on one edge. Positive is clockwise.
void DrawDial(DrawList& list, const Sprite* sprite, const Rect& rect, const Rect& uv, float turns, const Paint& paint) {
  const auto vertex = [&](Vec2 share) { return MeshVertex{rect.At(share), uv.At(share)}; };
  const auto onEdge = [&](float eighths) {
    const float angle = std::copysign(glm::radians(45 * eighths), turns);
    const Vec2 direction(std::sin(angle), std::cos(angle));
    return vertex(0.5F + 0.5F * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  const float end = 8 * std::abs(turns);
  for (int eighth = 0; eighth < end; ++eighth) {
    const MeshVertex last = onEdge(std::min(eighth + 1.0F, end));
    list.DrawMesh(sprite, std::array{vertex(Vec2(0.5F)), onEdge(eighth), last, last}, paint);
  }
}

}  // namespace

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", sprite);
  fields("fit", fit);
  fields("fill", fill);
  fields("fillAmount", fillAmount);
  fields("borderScale", borderScale);
}

std::optional<float> Image::PreferredSize(Axis axis) const {
  if (!sprite) return std::nullopt;
  const float natural = Along(sprite->Size(), axis);
  if (IsSliced(*sprite)) return natural * borderScale;
  const RectTransform& rect = GetRectTransform();
  const Axis other = Across(axis);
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
    if (fit == Fit::Cover) uv = Rect::Around(Vec2(0.5F), stretch / std::max(stretch.x, stretch.y));
  }

  if (amount < 1 && (fill == Fill::Clockwise || fill == Fill::Anticlockwise)) {
    return DrawDial(list, shown, rect, uv, fill == Fill::Clockwise ? amount : -amount, paint);
  }
  const Rect share = FilledShare(fill, amount);
  if (!shown) {
    list.Fill(PartOf(rect, share), paint);
  } else if (IsSliced(*shown)) {
    list.DrawSliced(*shown, PartOf(rect, share), borderScale, paint);
  } else {
    list.Draw(*shown, PartOf(rect, share), paint, PartOf(uv, share));
  }
}

void RawImage::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("texture", texture);
  fields("uv", uv);
}

void RawImage::Draw(DrawList& list, const Paint& paint, const Mat4&) {
  const Rect rect = GetRectTransform().LocalRect();
  const auto corner = [&](float x, float y) { return MeshVertex{rect.At({x, y}), uv.At({x, y})}; };
  list.DrawMesh(texture.Get(), std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, paint);
}

}  // namespace rq
