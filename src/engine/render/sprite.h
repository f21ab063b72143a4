#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/math/rect.h"

namespace rq {

class Bitmap;
class RasterSet;

/// A picture from an SVG file, rasterised only when it is drawn and at the size it has on the screen.
///
/// Its root element may carry `data-pivot="x y"` (from the top left; the centre otherwise),
/// `data-border="left top right bottom"` for nine-slicing, and `data-pixels-per-unit` (100 otherwise).
class Sprite final : public Asset {
 public:
  /// The widths of the edges that nine-slicing does not stretch, in design pixels.
  struct Border {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
  };

  /// Reads an SVG document; `file` names it in errors. Throws `DataError`.
  Sprite(const std::string& svg, const std::string& file);
  ~Sprite() override;

  /// The width and height in design pixels.
  Vec2 Size() const { return size; }
  /// The point that sits on the object's position, as fractions of the size from the bottom left.
  Vec2 Pivot() const { return pivot; }
  /// Design pixels per world unit.
  float PixelsPerUnit() const { return pixelsPerUnit; }
  const Border& Borders() const { return border; }
  /// The width and height in world units, at scale 1.
  Vec2 WorldSize() const { return size / pixelsPerUnit; }
  /// What it covers around its pivot, in world units at scale 1.
  Rect Bounds() const { return RectOfSize(WorldSize()); }
  /// What it covers around its pivot when it is stretched to that size.
  Rect RectOfSize(Vec2 stretched) const { return {-pivot * stretched, (1.0F - pivot) * stretched}; }

  /// The pixels to draw at `scale` screen pixels per design pixel. They last to the end of the frame being drawn.
  const Bitmap& BitmapAt(float scale) const;

 private:
  void OnExpected() override;
  void OnUnused() override;

  Vec2 size{};
  Vec2 pivot{};
  float pixelsPerUnit = 100;
  Border border;
  std::unique_ptr<RasterSet> rasters;
};

}  // namespace rq
