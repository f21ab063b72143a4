#pragma once

#include <optional>
#include <string_view>

#include "engine/math/color.h"
#include "engine/scene/ref.h"

namespace rq {

class Sprite;

/// How texts look unless they say otherwise, from the settings under "text".
struct TextTheme {
  /// Read once. Throws `DataError` for a bad colour.
  static const TextTheme& Get();

  /// The colour that a colour tag names: one of "text.tagColors", or else what `ParseColor` reads.
  static std::optional<Color> TagColor(std::string_view name);
  /// The picture that a sprite tag names, from "text.sprites"; empty for an unknown name.
  static Ref<Sprite> TagSprite(std::string_view name);

  Color color = Color::White();
  Color outlineColor = Color::Black();
  float outline = 0;  ///< In ems.
};

}  // namespace rq
