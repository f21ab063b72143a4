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
/// holds until the next call. While rasterising in the background and a scene is on its way in, a glyph that is new
/// is made on the task pool and is null until it is ready; otherwise the call waits for it.
const GlyphImage* Find(char32_t character, float pixelsPerEm, float outline);

/// Lets the task pool rasterise the glyphs of a scene that is on its way in, so that its frames do not wait.
void SetBackground(bool background);
/// Ends a frame: `HadAll` answers for it from now on.
void EndFrame();
/// Whether every glyph asked for in the last frame that ended was ready.
bool HadAll();

/// The memory that the kept glyphs take.
size_t Bytes();

}  // namespace GlyphCache
}  // namespace rq
