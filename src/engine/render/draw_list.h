#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/bitmap.h"
#include "engine/render/cell_rows.h"

namespace rq {

class Atlas;
class Material;
class QuadBatch;
class Sprite;
struct Polygon;

/// How a shape is coloured.
struct Paint {
  Color color;  ///< Multiplies the picture.
  const Material* material = nullptr;
};

/// A corner of a free-form quad.
struct MeshVertex {
  Vec2 position{};
  Vec2 uv{};  ///< As fractions of the sprite, from its bottom left; beyond 0 to 1 the sprite repeats.
  Color color;
};

/// The pixels that a frame's shapes cover, counted once for each shape that covers them, in the bands of the sorting
/// layers from the back and last the overlays.
struct Coverage {
  static constexpr size_t kBands = 5;

  std::array<double, kBands> shaded{};
  std::array<double, kBands> blended{};  ///< Of those, the ones mixed with what lies below.
};

/// Takes the shapes of a `Drawable`, back to front, in the local units of the last `SetTransform`.
class DrawList {
 public:
  DrawList(Atlas& atlas, QuadBatch& batch);
  ~DrawList();

  /// Places what follows in the world, or for an overlay on the screen, in `Screen` pixels.
  void SetTransform(const Mat4& localToWorld);
  /// Limits what follows to a rectangle in `Screen` pixels.
  void SetClip(const std::optional<Rect>& screenRect);
  /// Real pixels per local unit.
  float PixelScale() const;

  /// A rectangle of one colour.
  void Fill(const Rect& rect, const Paint& paint);
  /// Stretches `part` of the sprite, in fractions from its bottom left, over `rect`. Swapped corners mirror it.
  void Draw(const Sprite& sprite, const Rect& rect, const Paint& paint = {}, const Rect& part = kWhole);
  /// Stretches the bitmap over `rect`.
  void Draw(const Bitmap& bitmap, const Rect& rect, const Paint& paint = {});
  /// Stretches the sprite's middle and keeps its borders at `borderScale` local units per design pixel, or at less
  /// where they would not fit.
  void DrawSliced(const Sprite& sprite, const Rect& rect, float borderScale, const Paint& paint = {});
  /// Convex quads, four vertices each, in order around it; a triangle repeats its last. Plain colour without a sprite.
  void DrawMesh(const Sprite* sprite, std::span<const MeshVertex> quads, const Paint& paint = {});

 private:
  friend class DrawQueue;
  friend class Renderer;

  using Affine = glm::mat3x2;
  struct Brush;
  struct Mask;

  /// Starts a camera or the overlays.
  void SetView(const Mat4& worldToScreen, Vec2 viewportSize);
  /// Starts a drawable, with no transform, clip or masks. It will show either inside its masks or outside them.
  void Reset(bool insideMasks);
  /// Counts what follows in that band of `Coverage`.
  void SetBand(size_t value) { band = value; }
  void AddMask(const Sprite& sprite, const Mat4& localToWorld);

  Vec2 ToPixels(Vec2 point) const { return toPixels * Vec3(point, 1); }
  Vec2 AxisScales() const { return {glm::length(toPixels[0]), glm::length(toPixels[1])}; }
  Brush MakeBrush(const Bitmap* bitmap, const Paint& paint);
  void AddRect(const Brush& brush, const Rect& rect, const Rect& uv);
  void AddClipped(const Brush& brush, const Polygon& polygon);
  void AddRepeating(const Brush& brush, const Polygon& polygon);
  void AddMasked(const Brush& brush, const Polygon& polygon, std::span<const Mask> remaining);
  void Emit(const Brush& brush, const Polygon& polygon, const Mask* mask);

  Atlas& atlas;
  QuadBatch& batch;
  Mat4 worldToPixels{1};
  Affine toPixels{1};
  Vec2 screenScale{1};  ///< Real pixels per `Screen` pixel.
  Vec2 viewportSize{};
  Rect clip;  ///< In real pixels.
  std::vector<Mask> masks;
  CellRows rows;  ///< Kept for the memory that it holds.
  bool showInsideMasks = false;
  bool masksMissing = false;  ///< Some mask of the drawable could not be uploaded in this frame.
  size_t band = 0;
  Coverage coverage;
};

}  // namespace rq
