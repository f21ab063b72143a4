/*
 * Supplies the default look of texts and resolves the names in their tags, all from the settings.
 * The theme is read once and kept, while each tag is looked up anew.
 */
#include "engine/render/text_theme.h"

#include "base/settings.h"
#include "engine/assets/assets.h"
#include "engine/math/color_text.h"
#include "engine/render/sprite.h"

namespace rq {
namespace {

TextTheme ReadTheme() {
  TextTheme theme;
  const auto read = [](std::string_view key, Color& color) {
    // A missing key leaves the colour at the default from `TextTheme`.
    if (const auto value = Settings::Find(key)) Codec<Color>::Read(*value, color, Linker());
  };
  read("text.color", theme.color);
  read("text.outlineColor", theme.outlineColor);
  theme.outline = static_cast<float>(Settings::Number("text.outline"));
  return theme;
}

}  // namespace

const TextTheme& TextTheme::Get() {
  // Should `ReadTheme` throw, nothing is kept and the next call reads again.
  static const TextTheme theme = ReadTheme();
  return theme;
}

std::optional<Color> TextTheme::TagColor(std::string_view name) {
  if (name.empty()) return std::nullopt;
  // The name is its own fallback, so a tag may also spell out a colour directly.
  return ParseColor(Settings::Text(fmt::format("text.tagColors.{}", name), name));
}

Ref<Sprite> TextTheme::TagSprite(std::string_view name) {
  const std::string path = name.empty() ? "" : Settings::Text(fmt::format("text.sprites.{}", name));
  return path.empty() ? nullptr : Assets::Load<Sprite>(path);
}

}  // namespace rq
