/*
 * Turns a text into placed characters in three stages that must run in order. `Read` parses it
 * into items measured in ems, which hold at any size. `Fit` breaks the items into lines at one
 * trial size and judges whether they overflow, and `Place` converts ems to box units and gives
 * each item its pen. `Fit` may run several times over the same items; the lines, size, extent and
 * overflow flag are those of its last run.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <limits>

#include "base/log.h"
#include "engine/render/font.h"
#include "engine/render/rich_text.h"
#include "engine/render/text_theme.h"

namespace rq {
namespace {

constexpr float kTolerance = 0.01F;
constexpr int kShrinkSteps = 8;

bool IsAmong(char32_t character, std::u32string_view characters) {
  return characters.find(character) != std::u32string_view::npos;
}

bool IsIdeographic(char32_t character) {
  // Kana and fullwidth forms count too. Hangul syllables lie outside both ranges, so Korean breaks
  // at spaces.
  return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFF60);
}

/// Lines break after spaces, after hyphens and slashes that come before a letter, and between ideographs, but never
/// part punctuation from what it belongs to.
bool CanBreakBetween(char32_t before, char32_t after) {
  if (after == U' ') return false;
  if (before == U' ') return true;
  if (IsAmong(after, U"，。、！？：；）》」』】”’…,.!?:;)%") || IsAmong(before, U"（《「『【“‘(")) return false;
  // Comparing with '9' keeps "3/4" whole, while "and/or" may part after its slash.
  return IsIdeographic(before) || IsIdeographic(after) || ((before == U'-' || before == U'/') && after > U'9');
}

}  // namespace

void TextLayout::Arrange(std::string_view text, const TextFormat& format, Vec2 box) {
  Read(text, format.richText);
  Fit(format.size, format, box);
  if (overflows && format.minSize > 0 && format.minSize < format.size) {
    float fitting = format.minSize;
    float tooLarge = format.size;
    for (int step = 0; step < kShrinkSteps; ++step) {
      // Between 20 and 36 this tries 28, then 32 if that fits or 24 if not.
      Fit((fitting + tooLarge) / 2, format, box);
      (overflows ? tooLarge : fitting) = size;
    }
    // The last trial may have overflowed, so the lines are set again at the size that is kept.
    Fit(fitting, format, box);
  }
  Place(format, box);
}

void TextLayout::Read(std::string_view text, bool tags) {
  using Kind = RichText::Token::Kind;
  items.clear();
  std::vector<std::optional<Color>> colors;
  while (!text.empty()) {
    const auto token = RichText::Take(text, tags);
    const auto color = colors.empty() ? std::nullopt : colors.back();
    // A name that yields no colour is pushed as well, so that its closing tag does not end the
    // colour around it.
    if (token.kind == Kind::ColorStart) {
      colors.push_back(TextTheme::TagColor(token.value));
    } else if (token.kind == Kind::ColorEnd) {
      if (!colors.empty()) colors.pop_back();
    } else if (token.kind == Kind::Sprite) {
      const auto sprite = TextTheme::TagSprite(token.value);
      if (!sprite) Log::Error("No text sprite is named \"{}\"", token.value);
      if (sprite) items.push_back({.sprite = sprite, .advance = kSpriteSide});
    } else if (token.character == U'\n') {
      items.push_back({.character = U'\n'});
    } else if (token.character >= U' ') {
      if (!items.empty() && items.back().character >= U' ') {
        items.back().kerning = Font::Kerning(items.back().character, token.character);
      }
      items.push_back({.character = token.character, .color = color, .advance = Font::Advance(token.character)});
    }
  }
}

void TextLayout::Fit(float trialSize, const TextFormat& format, Vec2 box) {
  size = trialSize;
  overflows = false;
  lines.clear();
  // In ems, as `LineFrom` measures: 160 units at size 32 are about 5 ems.
  const float maxWidth = format.wrap && box.x > 0 ? (box.x + kTolerance) / size : std::numeric_limits<float>::max();
  float width = 0;
  do {
    lines.push_back(LineFrom(lines.empty() ? 0 : lines.back().end, maxWidth));
    width = std::max(width, lines.back().width);
  } while (lines.back().end < items.size());
  extent = Vec2(width, static_cast<float>(lines.size()) * format.lineHeight) * size;
  // The spacing above the first line and below the last may stick out.
  const float inkHeight = extent.y - (format.lineHeight - 1) * size;
  // Adds to the flag, since `LineFrom` may already have set it for a broken word.
  overflows |= (box.x > 0 && extent.x > box.x + kTolerance) || (box.y > 0 && inkHeight > box.y + kTolerance);
}

TextLayout::Line TextLayout::LineFrom(size_t begin, float maxWidth) {
  Line line{begin, begin};
  std::optional<Line> lastBreak;
  float pen = 0;
  for (; line.end < items.size(); ++line.end) {
    const Item& item = items[line.end];
    if (item.character == U'\n') return {begin, line.end + 1, line.width};
    // Remembers the line as it would end before this item. With letters of 0.5, a space of 0.25
    // and a limit of 1.5, "ab cd" reaches 1.75 at "c" and returns to this break, 1.0 wide.
    if (line.width > 0 && CanBreakBetween(items[line.end - 1].character, item.character)) lastBreak = line;
    if (item.character != U' ') {
      // A line's first visible item is taken however wide it is, so each call moves forward and
      // the loop in `Fit` ends.
      if (line.width > 0 && pen + item.advance > maxWidth) {
        overflows |= !lastBreak;
        return lastBreak.value_or(line);
      }
      line.width = pen + item.advance;
    }
    pen += item.advance + item.kerning;
  }
  return line;
}

void TextLayout::Place(const TextFormat& format, Vec2 box) {
  const int cell = static_cast<int>(format.align);
  // Relies on the order of `TextAlignment`, row by row from the top left: `Right` is 5, so column
  // 2 and row 1 give shares of 1 and 0.5.
  const Vec2 share = Vec2(cell % 3, cell / 3) / 2.0F;
  const float lineHeight = format.lineHeight * size;
  float baseline = box.y - (box.y - extent.y) * share.y - lineHeight / 2 - kMiddle * size;
  for (const Line& line : lines) {
    // `end` doubles as the running pen, so after the last line it stands where the text stops.
    end = {(box.x - line.width * size) * share.x, baseline};
    for (size_t i = line.begin; i < line.end; ++i) {
      items[i].pen = end;
      end.x += (items[i].advance + items[i].kerning) * size;
    }
    baseline -= lineHeight;
  }
}

}  // namespace rq
