#include "engine/render/glyph_cache.h"

#include <map>
#include <optional>
#include <tuple>

#include "base/immortal.h"
#include "engine/render/font.h"

namespace rq::GlyphCache {
namespace {

// A bitmap that is a little larger than it is drawn stays sharp wherever it falls between pixels.
constexpr float kOversampling = 1.3F;
constexpr float kSmallestSize = 16;
constexpr float kLargestSize = 362;
constexpr float kOutlineStepsPerPixel = 4;
constexpr size_t kBudget = 64 << 20;

struct State {
  std::map<std::tuple<char32_t, int, int>, std::optional<GlyphImage>> images;
  size_t bytes = 0;
};

/// Sizes go up by the root of two, so that a text that grows passes through only a few.
int RasterSize(float pixelsPerEm) {
  const float size = std::exp2(std::ceil(2 * std::log2(std::max(pixelsPerEm, 1.0F) * kOversampling)) / 2);
  return static_cast<int>(std::clamp(size, kSmallestSize, kLargestSize));
}

std::optional<GlyphImage> MakeImage(char32_t character, int size, float outlinePixels) {
  const GlyphBitmap glyph = Font::Rasterize(character, size).Grown(outlinePixels);
  if (glyph.coverage.empty()) return std::nullopt;
  const float em = static_cast<float>(size);
  return GlyphImage{Bitmap::FromCoverage(glyph.width, glyph.height, glyph.coverage),
                    {Vec2(glyph.left, glyph.top - glyph.height) / em, Vec2(glyph.left + glyph.width, glyph.top) / em}};
}

}  // namespace

const GlyphImage* Find(char32_t character, float pixelsPerEm, float outline) {
  auto& state = Immortal<State>();
  if (state.bytes > kBudget) state = {};
  const int size = RasterSize(pixelsPerEm);
  const int outlineSteps = static_cast<int>(std::round(Clamp01(outline) * size * kOutlineStepsPerPixel));
  const auto [entry, isNew] = state.images.try_emplace({character, size, outlineSteps});
  auto& image = entry->second;
  if (isNew) {
    image = MakeImage(character, size, outlineSteps / kOutlineStepsPerPixel);
    if (image) state.bytes += image->bitmap.Bytes();
  }
  return image ? &*image : nullptr;
}

size_t Bytes() { return Immortal<State>().bytes; }

}  // namespace rq::GlyphCache
