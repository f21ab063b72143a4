#include "engine/render/font.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL_ttf.h>
#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include "base/errors.h"
#include "base/immortal.h"
#include "base/settings.h"
#include "engine/render/rich_text.h"

namespace rq::Font {
namespace {

/// The size that lengths are measured at: large enough for whole pixels to be exact.
constexpr int kMeasuringSize = 1000;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FontHandle OpenFile(const std::string& file) {
  FontHandle font(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont);
  if (!font) throw IoError(fmt::format("Cannot open the font {}", file));
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

struct Face {
  FontHandle measuring;
  FontHandle drawing;
  float embolden = 0;  ///< Ems added around each stroke, so that a light face can stand beside a bold one.
};

struct Glyph {
  const Face* face = nullptr;
  float advance = 0;
  bool missing = false;
};

struct State {
  State() {
    if (TTF_Init() != 0) throw Error(fmt::format("Cannot start the font library: {}", TTF_GetError()));
    const Data fonts = Settings::Find("text.fonts").value_or(Data());
    for (const Data& font : fonts.Items()) {
      const Data* file = font.Find("file");
      if (!file) font.Fail("A font needs a file");
      const Data* embolden = font.Find("embolden");
      faces.push_back(
          {OpenFile(file->Text()), OpenFile(file->Text()), embolden ? static_cast<float>(embolden->Number()) : 0});
    }
    if (faces.empty()) throw IoError("The setting text.fonts names no font");
  }

  std::vector<Face> faces;
  std::mutex drawing;  ///< Held while the faces' drawing handles are in use, which may be on any thread.
  std::unordered_map<char32_t, Glyph> glyphs;
  std::map<std::pair<char32_t, char32_t>, float> kernings;
};

const Glyph& GlyphOf(char32_t character) {
  auto& state = Immortal<State>();
  const auto [entry, isNew] = state.glyphs.try_emplace(character);
  Glyph& glyph = entry->second;
  if (!isNew) return glyph;
  const auto found = std::ranges::find_if(
      state.faces, [&](const Face& face) { return TTF_GlyphIsProvided32(face.measuring.get(), character); });
  glyph.missing = found == state.faces.end();
  glyph.face = glyph.missing ? &state.faces.front() : &*found;
  int advance = 0;
  TTF_GlyphMetrics32(glyph.face->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
  glyph.advance = static_cast<float>(advance) / kMeasuringSize + 2 * glyph.face->embolden;
  return glyph;
}

/// The shaped width of the characters between two bars, which keep overhangs out of the measure.
int WidthBetweenBars(const Face& face, std::initializer_list<char32_t> characters) {
  std::string text = "|";
  utf8::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
  text += '|';
  int width = 0;
  TTF_SizeUTF8(face.measuring.get(), text.c_str(), &width, nullptr);
  return width;
}

}  // namespace

void Open() { Immortal<State>(); }

std::string MissingGlyphs(std::string_view text) {
  std::string missing;
  while (!text.empty()) {
    const auto token = RichText::Take(text);
    if (token.character >= U' ' && GlyphOf(token.character).missing) missing += token.source;
  }
  return missing;
}

float Advance(char32_t character) { return GlyphOf(character).advance; }

float Kerning(char32_t first, char32_t second) {
  auto& state = Immortal<State>();
  const Face& face = state.faces.front();
  if (GlyphOf(first).face != &face || GlyphOf(second).face != &face) return 0;
  const auto [entry, isNew] = state.kernings.try_emplace({first, second});
  if (isNew) {
    // The library's own kerning query reads only the legacy table, which newer fonts leave out.
    const int together = WidthBetweenBars(face, {first, second}) + WidthBetweenBars(face, {});
    const int apart = WidthBetweenBars(face, {first}) + WidthBetweenBars(face, {second});
    entry->second = static_cast<float>(together - apart) / kMeasuringSize;
  }
  return entry->second;
}

GlyphBitmap Rasterize(char32_t character, int pixelsPerEm) {
  auto& state = Immortal<State>();
  const std::scoped_lock lock(state.drawing);
  // The face is found as `GlyphOf` finds it, without its table, which belongs to the main thread.
  const auto found = std::ranges::find_if(
      state.faces, [&](const Face& face) { return TTF_GlyphIsProvided32(face.drawing.get(), character); });
  const Face& face = found != state.faces.end() ? *found : state.faces.front();
  TTF_Font* font = face.drawing.get();
  TTF_SetFontSize(font, pixelsPerEm);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
  if (!surface) return {};

  int left = 0, top = 0;
  TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
  GlyphBitmap bitmap{surface->w, surface->h, std::min(left, 0), std::max(top, TTF_FontAscent(font))};
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + surface->w);
  }
  return bitmap.Cropped().Grown(face.embolden * static_cast<float>(pixelsPerEm));
}

}  // namespace rq::Font
