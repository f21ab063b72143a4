#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/host/screen.h"
#include "engine/render/gl/atlas.h"
#include "engine/render/gl/quad_batch.h"
#include "engine/render/material.h"
#include "engine/render/polygon.h"
#include "engine/render/sprite.h"

namespace rq {

/// A paint with its bitmap's place in the atlas.
struct DrawList::Brush {
  AtlasRegion region;
  Vec4 color;
  Vec2 uvOffset;
  float gray;
  bool additive;
  bool plain;      ///< It has no picture of its own.
  bool opaque;     ///< Its picture has no transparent pixel.
  float area = 0;  ///< In pixels, of the whole that this shape is a piece of; 0 for a whole.
};

struct DrawList::Mask {
  Vec2 UvAt(Vec2 pixel) const { return inverse * (pixel - origin); }

  AtlasRegion region;
  Vec2 origin;
  glm::mat2 inverse;
};

namespace {

using Corner = Polygon::Corner;

/// Below this many pixels, a dearer shader costs less than another draw call.
constexpr float kSmallArea = 256 * 256;
/// A turned bitmap whose patches cover more of it than this is drawn whole.
constexpr float kMostCoveredToCut = 0.75F;
constexpr float kLeastScale = 1e-6F;
constexpr float kUvSlack = 1e-4F;
constexpr float kMostRepeats = 256;

Vec4 Channels(const Color& color) { return {color.r, color.g, color.b, color.a}; }

std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(value > 0 ? std::min(value, 1.0F) * 255 + 0.5F : 0); }

Pixel Premultiplied(const Vec4& color, bool additive) {
  const float alpha = Clamp01(color.a);
  return {Byte(color.r * alpha), Byte(color.g * alpha), Byte(color.b * alpha), Byte(additive ? 0 : alpha)};
}

bool Encloses(const Rect& outer, const Rect& inner) { return outer.Contains(inner.min) && outer.Contains(inner.max); }

/// False for a scale that nothing can be seen at, and for one that is not a number.
bool IsUsable(float scale) { return scale > kLeastScale && std::isfinite(scale); }

const Bitmap& White() {
  static const Bitmap white(1, 1, {kWhitePixel});
  return white;
}

/// Whether the solid patches cover all of `part`, so that filtering reaches only opaque pixels from within it.
bool IsSolidWithin(const Bitmap& bitmap, const Rect& part) {
  // In pixels, where what the patches cover adds up to the last pixel.
  const glm::dvec2 size(bitmap.Width(), bitmap.Height());
  const glm::dvec2 min = glm::dvec2(part.min) * size;
  const glm::dvec2 max = glm::dvec2(part.max) * size;
  double uncovered = (max.x - min.x) * (max.y - min.y);
  for (const auto& [area, solid] : bitmap.Patches()) {
    if (!solid) continue;
    const glm::dvec2 extent = glm::min(max, glm::dvec2(area.max) * size) - glm::max(min, glm::dvec2(area.min) * size);
    if (extent.x > 0 && extent.y > 0) uncovered -= extent.x * extent.y;
  }
  constexpr double kSlack = 1e-3;
  return uncovered < kSlack;
}

/// The start, the two cuts and the end of a nine-slice along one axis, and the picture's range in each of the slices.
struct Slices {
  Slices(float start, float end, float before, float after, float pictureLength, float scale, int pixels) {
    const float step = std::copysign(scale, end - start);
    edges = {start, start + before * step, end - after * step, end};
    const float first = before / pictureLength;
    const float last = 1 - after / pictureLength;
    // The middle keeps a pixel's distance from the borders, or stretching would smear their colours across it.
    const float inset = std::min(1.0F / pixels, (last - first) / 2);
    uvs = {{{0, first}, {before > 0 ? first + inset : 0, after > 0 ? last - inset : 1}, {last, 1}}};
  }

  std::array<float, 4> edges;
  std::array<std::array<float, 2>, 3> uvs;
};

}  // namespace

DrawList::DrawList(Atlas& atlas, QuadBatch& batch) : atlas(atlas), batch(batch) {}

DrawList::~DrawList() = default;

void DrawList::SetView(const Mat4& worldToScreen, Vec2 size) {
  screenScale = size / Screen::Size();
  worldToPixels = glm::scale(Mat4(1), Vec3(screenScale, 1)) * worldToScreen;
  viewportSize = size;
  Reset(false);
}

void DrawList::Reset(bool insideMasks) {
  toPixels = Affine(Vec2(worldToPixels[0]), Vec2(worldToPixels[1]), Vec2(worldToPixels[3]));
  SetClip(std::nullopt);
  masks.clear();
  masksMissing = false;
  showInsideMasks = insideMasks;
}

void DrawList::SetTransform(const Mat4& localToWorld) {
  toPixels = Affine(Vec2(worldToPixels * localToWorld[0]), Vec2(worldToPixels * localToWorld[1]),
                    Vec2(worldToPixels * localToWorld[3]));
}

void DrawList::SetClip(const std::optional<Rect>& screenRect) {
  clip = screenRect ? Rect{screenRect->min * screenScale, screenRect->max * screenScale} : Rect{Vec2(0), viewportSize};
}

void DrawList::AddMask(const Sprite& sprite, const Mat4& localToWorld) {
  const Affine before = toPixels;
  SetTransform(localToWorld);
  const Rect bounds = sprite.Bounds();
  const glm::mat2 axes(toPixels[0] * bounds.Width(), toPixels[1] * bounds.Height());
  if (IsUsable(std::abs(glm::determinant(axes)))) {
    const Bitmap& bitmap = sprite.BitmapAt(PixelScale() / sprite.PixelsPerUnit());
    const std::optional<AtlasRegion> region = atlas.TryPlace(bitmap);
    // Without one of its masks the drawable would show what they hide, so it waits with them for a later frame.
    masksMissing |= !region;
    if (region) masks.push_back({*region, ToPixels(bounds.min), glm::inverse(axes)});
  }
  toPixels = before;
}

float DrawList::PixelScale() const {
  const Vec2 scales = AxisScales();
  return std::max(scales.x, scales.y);
}

void DrawList::Fill(const Rect& rect, const Paint& paint) { AddRect(MakeBrush(nullptr, paint), rect, kWhole); }

void DrawList::Draw(const Sprite& sprite, const Rect& rect, const Paint& paint, const Rect& part) {
  const Vec2 scales = glm::abs(AxisScales() * rect.Size() / (sprite.Size() * part.Size()));
  if (!IsUsable(scales.x) || !IsUsable(scales.y) || paint.color.a <= 0) return;
  const Bitmap& bitmap = sprite.BitmapAt(std::max(scales.x, scales.y));
  if (part == kWhole) return Draw(bitmap, rect, paint);
  AddRect(MakeBrush(&bitmap, paint), rect, part);
}

void DrawList::Draw(const Bitmap& bitmap, const Rect& rect, const Paint& paint) {
  if (bitmap.Width() == 0 || bitmap.Height() == 0 || paint.color.a <= 0) return;
  const Brush brush = MakeBrush(&bitmap, paint);
  if (bitmap.Patches().size() == 1 || brush.uvOffset != Vec2(0)) return AddRect(brush, rect, kWhole);
  Brush piece = brush;
  piece.area = std::abs(glm::determinant(glm::mat2(toPixels)) * rect.Width() * rect.Height());
  // Patches do not share all their corners, so turned ones could leave pinholes between them; the rows do, at the
  // cost of more shapes, which pays only for a large bitmap with much left out.
  const bool upright = toPixels[0].y == 0 && toPixels[1].x == 0;
  if (!upright) {
    float covered = 0;
    for (const Patch& patch : bitmap.Patches()) covered += patch.area.Width() * patch.area.Height();
    if (piece.area < kSmallArea || covered > kMostCoveredToCut) return AddRect(brush, rect, kWhole);
    rows.Cut(bitmap);
  }
  // The solid pieces go first and the rest after, so that each kind is one run; they do not overlap.
  for (const bool solid : {true, false}) {
    piece.opaque = brush.opaque || solid;
    if (upright) {
      for (const auto& [area, patchSolid] : bitmap.Patches()) {
        if (patchSolid == solid) AddRect(piece, {rect.At(area.min), rect.At(area.max)}, area);
      }
      continue;
    }
    for (const CellRows::Shape& shape : rows.Shapes()) {
      if (shape.solid != solid) continue;
      Polygon polygon;
      for (const Vec2 uv : rows.Corners(shape)) polygon.Add({ToPixels(rect.At(uv)), uv, piece.color});
      if (!shape.split || (masks.empty() && Encloses(clip, polygon.Range(&Corner::position)))) {
        AddClipped(piece, polygon);
        continue;
      }
      for (int i = 2; i < polygon.count; ++i) {
        Polygon triangle;
        for (const int corner : {0, i - 1, i}) triangle.Add(polygon.corners[corner]);
        AddClipped(piece, triangle);
      }
    }
  }
}

void DrawList::DrawSliced(const Sprite& sprite, const Rect& rect, float borderScale, const Paint& paint) {
  const Sprite::Border& border = sprite.Borders();
  const Vec2 borders(border.left + border.right, border.bottom + border.top);
  if (borders == Vec2(0)) return Draw(sprite, rect, paint);
  for (int axis = 0; axis < 2; ++axis) {
    if (borders[axis] > 0) borderScale = std::min(borderScale, std::abs(rect.Size()[axis]) / borders[axis]);
  }
  const float scale = PixelScale() * borderScale;
  if (!IsUsable(scale) || paint.color.a <= 0) return;

  const Bitmap& bitmap = sprite.BitmapAt(scale);
  const Brush brush = MakeBrush(&bitmap, paint);
  Brush slice = brush;
  const Slices x(rect.min.x, rect.max.x, border.left, border.right, sprite.Size().x, borderScale, bitmap.Width());
  const Slices y(rect.min.y, rect.max.y, border.bottom, border.top, sprite.Size().y, borderScale, bitmap.Height());
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect uv{{x.uvs[column][0], y.uvs[row][0]}, {x.uvs[column][1], y.uvs[row][1]}};
      const Rect area{{x.edges[column], y.edges[row]}, {x.edges[column + 1], y.edges[row + 1]}};
      // A small shape is blended with its neighbours in any case.
      const float pixels = std::abs(glm::determinant(glm::mat2(toPixels)) * area.Width() * area.Height());
      slice.opaque = brush.opaque || (pixels >= kSmallArea && IsSolidWithin(bitmap, uv));
      AddRect(slice, area, uv);
    }
  }
}

void DrawList::DrawMesh(const Sprite* sprite, std::span<const MeshVertex> quads, const Paint& paint) {
  const Bitmap* bitmap = nullptr;
  if (sprite) {
    // One bitmap serves the whole mesh: the one for the quad that shows the picture largest.
    float scale = 0;
    for (size_t i = 0; i + 4 <= quads.size(); i += 4) {
      const float units = glm::length((quads[i + 2].uv - quads[i].uv) * sprite->Size());
      const float pixels = glm::distance(ToPixels(quads[i + 2].position), ToPixels(quads[i].position));
      if (units > 0) scale = std::max(scale, pixels / units);
    }
    if (!IsUsable(scale)) return;
    bitmap = &sprite->BitmapAt(scale);
  }

  const Brush brush = MakeBrush(bitmap, paint);
  for (; quads.size() >= 4; quads = quads.subspan(4)) {
    Polygon polygon;
    for (const MeshVertex& vertex : quads.first(4)) {
      polygon.Add({ToPixels(vertex.position), vertex.uv + brush.uvOffset, Channels(vertex.color) * brush.color});
    }
    AddClipped(brush, polygon);
  }
}

DrawList::Brush DrawList::MakeBrush(const Bitmap* bitmap, const Paint& paint) {
  const Material* material = paint.material;
  const bool plain = !bitmap || bitmap->IsWhite();
  // A picture that cannot be uploaded in this frame is left out of it.
  return {.region = plain ? atlas.Place(White()) : atlas.TryPlace(*bitmap).value_or(AtlasRegion{}),
          .color = Channels(paint.color),
          .uvOffset = material ? material->mainTextureOffset : Vec2(0),
          .gray = material ? material->GrayAmount() : 0,
          .additive = material && material->shader == Shader::Additive,
          .plain = plain,
          .opaque = plain || bitmap->IsOpaque()};
}

void DrawList::AddRect(const Brush& brush, const Rect& rect, const Rect& uv) {
  if (brush.color.a <= 0) return;
  Polygon polygon;
  polygon.Add({ToPixels(rect.min), uv.min + brush.uvOffset, brush.color});
  polygon.Add({ToPixels({rect.max.x, rect.min.y}), Vec2(uv.max.x, uv.min.y) + brush.uvOffset, brush.color});
  polygon.Add({ToPixels(rect.max), uv.max + brush.uvOffset, brush.color});
  polygon.Add({ToPixels({rect.min.x, rect.max.y}), Vec2(uv.min.x, uv.max.y) + brush.uvOffset, brush.color});
  AddClipped(brush, polygon);
}

void DrawList::AddClipped(const Brush& brush, const Polygon& polygon) {
  const Rect range = polygon.Range(&Corner::position);
  if (range.Intersection(clip).IsEmpty()) return;
  if (Encloses(clip, range)) return AddRepeating(brush, polygon);
  const Polygon clipped = polygon.Within([](const Corner& corner) { return corner.position; }, clip);
  if (!clipped.IsEmpty()) AddRepeating(brush, clipped);
}

void DrawList::AddRepeating(const Brush& brush, const Polygon& polygon) {
  const Rect range = polygon.Range(&Corner::uv);
  if (brush.plain || Encloses({Vec2(-kUvSlack), Vec2(1 + kUvSlack)}, range)) return AddMasked(brush, polygon, masks);

  // A texture in an atlas cannot wrap, so the shape is cut wherever the picture starts over.
  const Vec2 first = glm::floor(range.min);
  const glm::ivec2 repeats = glm::clamp(glm::ceil(range.max) - first, 1.0F, kMostRepeats);
  for (int row = 0; row < repeats.y; ++row) {
    for (int column = 0; column < repeats.x; ++column) {
      const Vec2 cell = first + Vec2(column, row);
      Polygon piece = polygon.Within([](const Corner& corner) { return corner.uv; }, {cell, cell + 1.0F});
      for (Corner& corner : std::span(piece.corners).first(piece.count)) corner.uv -= cell;
      AddMasked(brush, piece, masks);
    }
  }
}

void DrawList::AddMasked(const Brush& brush, const Polygon& polygon, std::span<const Mask> remaining) {
  if (remaining.empty()) {
    if (!showInsideMasks) Emit(brush, polygon, nullptr);
    return;
  }
  const Mask& mask = remaining.front();
  const auto maskUv = [&](const Corner& corner) { return mask.UvAt(corner.position); };
  const auto addWithRest = [&](const Polygon& piece) { AddMasked(brush, piece, remaining.subspan(1)); };
  if (showInsideMasks) {
    Emit(brush, polygon.Within(maskUv, kWhole), &mask);
    addWithRest(polygon);
  } else {
    Emit(brush, polygon.Within(maskUv, kWhole, addWithRest), &mask);
  }
}

void DrawList::Emit(const Brush& brush, const Polygon& polygon, const Mask* mask) {
  if (polygon.IsEmpty() || brush.region.texture == 0 || masksMissing) return;
  const Pixel effects{Byte(brush.gray), Byte(!mask || showInsideMasks), Byte(!mask || !showInsideMasks)};
  bool opaque = brush.opaque && !mask;
  std::array<QuadBatch::Vertex, Polygon::kMostCorners> vertices;
  for (int i = 0; i < polygon.count; ++i) {
    const Corner& corner = polygon.corners[i];
    vertices[i] = {corner.position, brush.region.At(brush.plain ? Vec2(0.5F) : corner.uv),
                   mask ? mask->region.At(mask->UvAt(corner.position)) : Vec2(0),
                   Premultiplied(corner.color, brush.additive), effects};
    opaque = opaque && vertices[i].color.a == 255;
  }

  double area = 0;
  for (int i = 0; i < polygon.count; ++i) {
    const Vec2 from = polygon.corners[i].position;
    const Vec2 to = polygon.corners[(i + 1) % polygon.count].position;
    area += static_cast<double>(from.x) * to.y - static_cast<double>(to.x) * from.y;
  }
  coverage.shaded[band] += std::abs(area) / 2;
  if (!opaque) coverage.blended[band] += std::abs(area) / 2;

  using enum QuadBatch::Shading;
  const Vec2 size = polygon.Range(&Corner::position).Size();
  const bool small = std::max(size.x * size.y, brush.area) < kSmallArea;
  const QuadBatch::Shading shading = mask || brush.gray > 0 ? GrayAndMask : brush.plain && !small ? Solid : Textured;
  batch.Add({shading, brush.region.texture, mask ? mask->region.texture : 0, !opaque}, small,
            std::span(vertices).first(polygon.count));
}

}  // namespace rq
