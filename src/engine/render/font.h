#pragma once

#include <string>
#include <string_view>

#include "engine/render/glyph_bitmap.h"

/// The game's typeface: the files of the setting "text.fonts", each standing in for the glyphs that those before it
/// lack. Lengths are in ems. For the main thread only, but for `Rasterize`.
namespace rq::Font {

/// Opens the files now instead of on first use. Throws `IoError` for one that is missing.
void Open();

/// The characters of a rich text that no file can draw; empty when it has every glyph.
std::string MissingGlyphs(std::string_view text);

/// How far the pen moves for that character.
float Advance(char32_t character);

/// What is added to the advance of `first` when `second` follows.
float Kerning(char32_t first, char32_t second);

/// The character's shape at `pixelsPerEm`. Any thread may ask, once `Open` has returned; the calls take turns.
GlyphBitmap Rasterize(char32_t character, int pixelsPerEm);

}  // namespace rq::Font
