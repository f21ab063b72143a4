#pragma once

#include <memory>
#include <vector>

#include "engine/render/svg_image.h"

namespace rq {

class Raster;

/// One SVG picture as bitmaps, each made when the picture is first drawn at about its size. All sets share a memory
/// budget, beyond which the bitmaps that have gone undrawn the longest are dropped.
class RasterSet {
 public:
  /// It starts out prepared.
  explicit RasterSet(SvgImage picture);

  const SvgImage& Image() const { return *image; }
  /// While rasterising in the background, sees to it that there will be a bitmap to draw: it saves the last one drawn
  /// from being dropped soon, or starts on one at the natural scale. Away from the main thread it also finishes that.
  void Prepare();
  /// The bitmap to draw at `scale` screen pixels per SVG unit; it lasts to the end of the frame. While rasterising in
  /// the background, one of another size stands in until the right one is ready, and a transparent pixel until any is.
  /// For the main thread.
  const Bitmap& At(float scale);
  /// Drops this picture's bitmaps at the end of the frame, unless it draws them or `Prepare` asks for them first: what
  /// is to come has no use for them. For the main thread.
  void LetGo();

  /// Lets the task pool rasterise, so that frames do not wait. For the main thread.
  static void SetBackground(bool background);
  /// Sets the screen pixels per design pixel. Bitmaps are made at this scale times a power of the root of two.
  static void SetNaturalScale(float scale);
  /// Drops bitmaps, but none drawn in the frame that ends, until the rest fit into `budget` bytes.
  static void EndFrame(size_t budget);
  /// The bytes of all bitmaps that are kept.
  static size_t BytesKept();
  /// How many bitmaps have been rasterised so far in the run, on any thread.
  static int Made();
  /// Whether every picture drawn in the last frame that ended had a bitmap ready.
  static bool HadAll();

 private:
  std::shared_ptr<Raster> Obtain(float scale);
  /// The finished bitmap with the least `cost`, if there is any.
  template <class Cost>
  std::shared_ptr<Raster> BestReady(Cost cost) const;
  std::shared_ptr<Raster> NearestReady(const Raster& wanted) const;

  /// The answer of the last `At` that had the right size ready, so that many copies of a picture look it up once.
  struct LastDrawn {
    float scale = 0;
    float naturalScale = 0;
    std::weak_ptr<Raster> raster;
  };

  std::shared_ptr<const SvgImage> image;
  std::vector<std::weak_ptr<Raster>> rasters;
  LastDrawn lastDrawn;
};

}  // namespace rq
