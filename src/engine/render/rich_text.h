#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// UTF-8 text with `<color=red>`, `<color=#ffc857>`, `</color>` and `<sprite="coin" index=0>` tags. Anything else in
/// angle brackets is ordinary text.
namespace rq::RichText {

/// One character or one tag.
struct Token {
  enum class Kind : std::uint8_t { Character, Sprite, ColorStart, ColorEnd };

  /// Whether it takes a place in the line, as characters and sprites do.
  bool IsVisible() const { return kind == Kind::Character || kind == Kind::Sprite; }

  Kind kind = Kind::Character;
  char32_t character = 0;  ///< U+FFFD for a byte that is not UTF-8.
  std::string_view value;  ///< The colour, or the sprite's name.
  std::string_view source;
};

/// Takes the first token off `rest`, which must not be empty. Without `tags`, every token is a character.
Token Take(std::string_view& rest, bool tags = true);

/// How many characters and sprites the text shows.
int VisibleLength(std::string_view text);

/// The text up to and including its `count`th visible character, with no tag cut and every colour closed.
std::string VisiblePrefix(std::string_view text, int count);

/// The text without its tags.
std::string Plain(std::string_view text);

}  // namespace rq::RichText
