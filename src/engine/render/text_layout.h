#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/ref.h"

namespace rq {

class Sprite;

BOOST_DEFINE_FIXED_ENUM_CLASS(TextAlignment, std::uint8_t, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft,
                              Bottom, BottomRight)

/// How a text is set in its box. Lengths are in the box's units.
struct TextFormat {
  bool operator==(const TextFormat&) const = default;

  float size = 36;
  float minSize = 0;  ///< Above 0, a text that does not fit shrinks as far as this size.
  TextAlignment align = TextAlignment::Center;
  bool wrap = true;
  float lineHeight = 1.2F;  ///< Ems from one baseline to the next.
  bool richText = true;
};

/// Breaks a text into lines and gives each character its place.
class TextLayout {
 public:
  /// A character, or the picture of a sprite tag.
  struct Item {
    char32_t character = 0;
    Ref<Sprite> sprite;
    std::optional<Color> color;  ///< Set inside a colour tag.
    float advance = 0;           ///< In ems.
    float kerning = 0;           ///< Ems added before the next item, unless the line ends here.
    Vec2 pen{0};                 ///< On the baseline, from the box's bottom left corner.
  };

  /// The side of a sprite tag's square, in ems.
  static constexpr float kSpriteSide = 1.1F;
  /// From the baseline to the middle of a line, in ems.
  static constexpr float kMiddle = 0.35F;

  /// Sets `text` in `box`. A side of 0 is no limit; the text is then aligned on that line.
  void Arrange(std::string_view text, const TextFormat& format, Vec2 box);

  const std::vector<Item>& Items() const { return items; }
  int LineCount() const { return static_cast<int>(lines.size()); }
  /// The type size, after any shrinking.
  float Size() const { return size; }
  /// The width of the longest line and the height of all.
  Vec2 Extent() const { return extent; }
  /// Where the pen stands after the last character.
  Vec2 End() const { return end; }
  /// Whether the text leaves the box, or had to be broken inside a word.
  bool Overflows() const { return overflows; }

 private:
  struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;  ///< In ems, without trailing spaces.
  };

  void Read(std::string_view text, bool tags);
  void Fit(float trialSize, const TextFormat& format, Vec2 box);
  Line LineFrom(size_t begin, float maxWidth);
  void Place(const TextFormat& format, Vec2 box);

  std::vector<Item> items;
  std::vector<Line> lines;
  float size = 0;
  Vec2 extent{0};
  Vec2 end{0};
  bool overflows = false;
};

}  // namespace rq
