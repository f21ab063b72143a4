/*
 * Takes an SVG document apart into its root's attributes and the rest, so that it can be rendered
 * at any pixel size by writing a new root in front of an unchanged body. The constructor settles
 * the size and leaves out the attributes that `Rasterize` writes itself. After that the members
 * stay as they are, and `Rasterize` works on its own copy of the text.
 */
#include "engine/render/svg_image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include "base/chars.h"
#include "base/errors.h"
#include "base/scope_exit.h"

namespace rq {
namespace {

constexpr const char* kBlanks = " \t\r\n";
constexpr auto kNone = std::string::npos;

size_t FindRoot(const std::string& text) {
  for (size_t at = text.find('<'); at != kNone; at = text.find('<', at)) {
    if (text.compare(at, 4, "<svg") == 0) return at;
    // Skips a whole comment, so that an `<svg` inside it is not taken for the root. An unclosed
    // comment ends the search.
    at = text.compare(at, 4, "<!--") == 0 ? text.find("-->", at) : at + 1;
  }
  return kNone;
}

// Adding 127 rounds to the nearest: 3 at alpha 220 is 660 / 255, about 2.6, and gives 3 where
// plain division would give 2.
std::uint8_t Premultiply(std::uint8_t channel, std::uint8_t alpha) { return (channel * alpha + 127) / 255; }

}  // namespace

SvgImage::SvgImage(const std::string& text, std::string name) : name(std::move(name)) {
  ReadRoot(text);
  const std::vector<float> box = Numbers("viewBox", {0, 0, 0, 0});
  size = {Numbers("width", {box[2]})[0], Numbers("height", {box[3]})[0]};
  if (size.x <= 0 || size.y <= 0) Fail("the <svg> element needs a width and a height");
  // Without a `viewBox` the drawing would keep its scale when the root gets another width and
  // height. One that the document gives is kept.
  attributes.try_emplace("viewBox", fmt::format("0 0 {} {}", size.x, size.y));
  for (const char* replaced : {"width", "height", "preserveAspectRatio"}) attributes.erase(replaced);
}

void SvgImage::ReadRoot(const std::string& text) {
  size_t at = FindRoot(text);
  if (at == kNone) Fail("there is no <svg> element");
  // Set before the attributes are read, so that errors in them name the root's line.
  line += static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
  at = text.find_first_not_of(kBlanks, at + 4);
  while (at != kNone && text[at] != '>' && text[at] != '/') {
    const size_t open = text.find_first_of("\"'", at);
    // The value ends at the same kind of quote that opened it, so it may hold the other kind.
    const size_t close = open == kNone ? kNone : text.find(text[open], open + 1);
    if (close == kNone) Fail("an attribute of the <svg> element has no value");
    attributes[text.substr(at, text.find_first_of("= \t\r\n", at) - at)] = text.substr(open + 1, close - open - 1);
    at = text.find_first_not_of(kBlanks, close + 1);
  }
  if (at == kNone) Fail("the <svg> element does not end");
  // Starts at the root's own `>` or `/`, so it can directly follow a new list of attributes.
  body = text.substr(at);
}

std::vector<float> SvgImage::Numbers(const std::string& attribute, std::vector<float> fallback) const {
  const auto found = attributes.find(attribute);
  if (found == attributes.end()) return fallback;

  std::string_view rest = found->second;
  if (rest.ends_with("px")) rest.remove_suffix(2);
  const auto skipSeparators = [&] { rest.remove_prefix(std::min(rest.find_first_not_of(", \t\r\n"), rest.size())); };
  bool sound = true;
  // `fallback` also says how many numbers are wanted, and they are read over it. `0 0 64,32` fills
  // four; a fifth would stay in `rest` and fail below.
  for (float& number : fallback) {
    skipSeparators();
    const auto [end, error] = FromChars(rest.data(), rest.data() + rest.size(), number);
    sound = sound && error == std::errc() && std::isfinite(number);
    rest.remove_prefix(end - rest.data());
  }
  skipSeparators();
  if (!sound || !rest.empty()) Fail(fmt::format("{} must hold {} number(s)", attribute, fallback.size()));
  return fallback;
}

Bitmap SvgImage::Rasterize(int width, int height) const {
  // A root of whole pixels, so that a picture that fills its box has no half-covered last row or column.
  std::string text = fmt::format(R"(<svg width="{}" height="{}" preserveAspectRatio="none")", width, height);
  for (const auto& [key, value] : attributes) {
    // A value that holds a double quote was read between single ones, so it has no single quote
    // and can be wrapped in them again.
    text += fmt::format(" {0}={2}{1}{2}", key, value, value.find('"') == kNone ? '"' : '\'');
  }
  text += body;

  // SDL reads straight from `text` without a copy, so `text` must outlive `source`.
  SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  SDL_Surface* surface = IMG_LoadSVG_RW(source);
  // Loading leaves the source open, and this closes it on the failing path too; freeing a null
  // surface does nothing.
  const ScopeExit release([&] {
    SDL_FreeSurface(surface);
    SDL_RWclose(source);
  });
  if (surface == nullptr) Fail(SDL_GetError());

  std::vector<Pixel> pixels(static_cast<size_t>(surface->w) * surface->h);
  // One copy for all rows: it relies on the surface having no padding between them and the byte
  // order of `Pixel`.
  std::memcpy(pixels.data(), surface->pixels, pixels.size() * sizeof(Pixel));
  for (Pixel& p : pixels) p = {Premultiply(p.r, p.a), Premultiply(p.g, p.a), Premultiply(p.b, p.a), p.a};
  return {surface->w, surface->h, std::move(pixels)};
}

void SvgImage::Fail(const std::string& problem) const {
  throw DataError(fmt::format("{}:{}: {}", name, line, problem));
}

}  // namespace rq
