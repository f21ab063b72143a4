/*
 * Splits marked-up UTF-8 text into tokens from the front, and builds the visible length, the
 * prefix and the plain text on that one step. `Take` looks for a tag first and falls back to a
 * character. Each token's `source` is the exact slice taken, so the sources laid end to end give
 * the text back. Tokens are views and last only as long as the text they came from.
 */
#include "engine/render/rich_text.h"

#include <algorithm>
#include <optional>

#include <utf8cpp/utf8.h>

namespace rq::RichText {
namespace {

constexpr std::string_view kColorStart = "<color=";
constexpr std::string_view kColorEnd = "</color>";
constexpr std::string_view kSprite = "<sprite=";
constexpr char32_t kReplacement = U'\uFFFD';

/// The quoted text or the word that `attributes` starts with.
std::string_view FirstValue(std::string_view attributes) {
  // Gives `coin` for `"coin" index=0>` and `red` for `red>`. Only a quoted value may hold blanks.
  if (!attributes.starts_with('"')) return attributes.substr(0, attributes.find_first_of(" >"));
  attributes.remove_prefix(1);
  return attributes.substr(0, attributes.find_first_of("\">"));
}

std::optional<Token> TagAt(std::string_view text) {
  if (!text.starts_with('<')) return std::nullopt;
  // Another `<` ahead of the `>` means that this one opens no tag: `<a<color=red>` gives two
  // characters and then the tag.
  const size_t end = text.find_first_of("<>", 1);
  if (end == std::string_view::npos || text[end] != '>') return std::nullopt;
  const auto tag = text.substr(0, end + 1);
  if (tag == kColorEnd) return Token{.kind = Token::Kind::ColorEnd, .source = tag};
  if (tag.starts_with(kColorStart)) {
    return Token{.kind = Token::Kind::ColorStart, .value = FirstValue(tag.substr(kColorStart.size())), .source = tag};
  }
  if (tag.starts_with(kSprite)) {
    return Token{.kind = Token::Kind::Sprite, .value = FirstValue(tag.substr(kSprite.size())), .source = tag};
  }
  return std::nullopt;
}

Token CharacterAt(std::string_view text) {
  try {
    auto end = text.begin();
    const char32_t character = utf8::next(end, text.end());
    return {.character = character, .source = {text.begin(), end}};
  } catch (const utf8::exception&) {
    // Takes a single byte, so that loops over `Take` get past bad input and the next byte has its
    // own try.
    return {.character = kReplacement, .source = text.substr(0, 1)};
  }
}

}  // namespace

Token Take(std::string_view& rest, bool tags) {
  const auto tag = tags ? TagAt(rest) : std::nullopt;
  const Token token = tag ? *tag : CharacterAt(rest);
  rest.remove_prefix(token.source.size());
  return token;
}

int VisibleLength(std::string_view text) {
  int length = 0;
  while (!text.empty()) length += Take(text).IsVisible();
  return length;
}

std::string VisiblePrefix(std::string_view text, int count) {
  // Beyond this line the text has more than `count` visible tokens, so the loop ends before `Take`
  // could meet an empty text.
  if (count >= VisibleLength(text)) return std::string(text);
  std::string prefix;
  int openColors = 0;
  while (count > 0) {
    const Token token = Take(text);
    prefix += token.source;
    if (token.IsVisible()) --count;
    if (token.kind == Token::Kind::ColorStart) ++openColors;
    // A closing tag with no colour open must not count, or a later colour would be left unclosed.
    if (token.kind == Token::Kind::ColorEnd) openColors = std::max(openColors - 1, 0);
  }
  // For `<color=red>ab</color>` and a count of 1, the loop stops after `a` with one colour open,
  // and this makes it `<color=red>a</color>`.
  for (; openColors > 0; --openColors) prefix += kColorEnd;
  return prefix;
}

std::string Plain(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    const Token token = Take(text);
    if (token.kind == Token::Kind::Character) plain += token.source;
  }
  return plain;
}

}  // namespace rq::RichText
