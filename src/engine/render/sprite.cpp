/*
 * Reads a sprite's measures from the root attributes of its SVG, then hands the picture to a
 * `RasterSet`, which answers the later requests for pixels.
 */
#include "engine/render/sprite.h"

#include <algorithm>

#include "engine/render/raster_set.h"

namespace rq {

Sprite::Sprite(const std::string& svg, const std::string& file) {
  SvgImage image(svg, file);
  size = image.Size();

  const std::vector<float> point = image.Numbers("data-pivot", {size.x / 2, size.y / 2});
  // The attribute counts down from the top, the pivot up from the bottom: `25 10` in a picture of
  // 100 by 50 gives (0.25, 0.8).
  pivot = {point[0] / size.x, 1 - point[1] / size.y};

  pixelsPerUnit = image.Numbers("data-pixels-per-unit", {pixelsPerUnit})[0];
  if (pixelsPerUnit <= 0) image.Fail("data-pixels-per-unit must be above 0");

  const std::vector<float> edges = image.Numbers("data-border", {0, 0, 0, 0});
  border = {edges[0], edges[1], edges[2], edges[3]};
  if (std::ranges::min(edges) < 0 || border.left + border.right > size.x || border.top + border.bottom > size.y) {
    image.Fail("data-border does not fit the picture");
  }

  rasters = std::make_unique<RasterSet>(std::move(image));
}

// Stands here because the header only declares `RasterSet`, and `unique_ptr` needs the whole type
// to delete it.
Sprite::~Sprite() = default;

void Sprite::OnExpected() { rasters->Prepare(); }

void Sprite::OnUnused() { rasters->LetGo(); }

const Bitmap& Sprite::BitmapAt(float scale) const { return rasters->At(scale); }

}  // namespace rq
