#pragma once

#include <cstddef>

#include "engine/render/bitmap.h"

namespace rq {

/// A glyph that is ready to be drawn.
struct GlyphImage {
  Bitmap bitmap;
  Rect bounds;  ///< In ems, from the pen.
};

/// Rasterises each glyph once for each size that it is drawn at. For the main thread only.
namespace GlyphCache {

/// The character for drawing at `pixelsPerEm`, grown by `outline` ems; null for one that shows nothing. The answer
/// holds until the next call.
const GlyphImage* Find(char32_t character, float pixelsPerEm, float outline);

/// The memory that the kept glyphs take.
size_t Bytes();

}  // namespace GlyphCache
}  // namespace rq
