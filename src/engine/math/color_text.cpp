/*
 * Reads a colour as hex digits, directly or through a palette name, and then an optional opacity;
 * text that does not parse to its very end gives none.
 */
#include "engine/math/color_text.h"

#include <cstdint>
#include <string>

#include "base/chars.h"
#include "base/settings.h"

namespace rq {
namespace {

template <class T, class... Base>
bool ParseAll(std::string_view text, T& value, Base... base) {
  const auto [end, error] = FromChars(text.data(), text.data() + text.size(), value, base...);
  return error == std::errc() && end == text.data() + text.size();
}

std::optional<Color> ParseHex(std::string_view text) {
  std::uint32_t bits = 0;
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) || !ParseAll(text.substr(1), bits, 16)) {
    return std::nullopt;
  }
  // Six digits get an opaque alpha, so "#102030" becomes 0x102030ff and both lengths share the
  // shifts below.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  const size_t space = text.find(' ');
  const std::string name(text.substr(0, space));
  auto color = ParseHex(name.empty() || name.starts_with('#') ? name : Settings::Text("palette." + name));
  // The opacity replaces the alpha from the hex digits and does not multiply it.
  if (color && space != std::string_view::npos && !ParseAll(text.substr(space + 1), color->a)) return std::nullopt;
  return color;
}

}  // namespace rq
