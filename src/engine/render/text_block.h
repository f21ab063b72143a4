#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/rect.h"
#include "engine/render/text_layout.h"
#include "engine/render/text_theme.h"

namespace rq {

class DrawList;
class Fields;
struct Paint;

/// What `Text` and `WorldText` have in common: a rich text, set in a box. Lengths are design pixels.
///
/// Its fields are `text`, those of `TextFormat`, `outline` and `outlineColor`.
class TextBlock {
 public:
  const std::string& GetText() const { return text; }
  void SetText(std::string_view value);

  /// Shows only the first `count` characters and sprites, each where the whole text puts it, so that a text that is
  /// being typed never moves. `SetText` shows all again.
  void ShowFirst(int count);
  /// What shows of the text: all of it, or its first characters with their tags closed.
  std::string ShownText() const;

  const TextFormat& Format() const { return format; }
  void SetFormat(const TextFormat& value);

  /// The text as it is set in its box now. It is worked out again only after a change.
  const TextLayout& Arranged() const;
  /// Whether it fails to fit its box, even after shrinking.
  bool Overflows() const { return !text.empty() && Arranged().Overflows(); }
  /// What it would cover at its full size if it wrapped at `width`; 0 for no wrapping.
  Vec2 Measure(float width) const;

  /// In ems. A text in the outline's own colour has none, so ink on paper needs only its colour.
  float outline = TextTheme::Get().outline;
  Color outlineColor = TextTheme::Get().outlineColor;

 protected:
  virtual ~TextBlock() = default;

  /// Where the text is set, in local units.
  virtual Rect TextBox() const = 0;
  /// The text or its format has changed.
  virtual void OnTextChanged() {}

  void DescribeText(Fields& fields);
  /// Colour tags replace the paint's colour but keep its opacity.
  void DrawText(DrawList& list, const Paint& paint) const;

 private:
  void DrawGlyphs(DrawList& list, const Paint& paint, float grow) const;
  void DrawSprites(DrawList& list, const Paint& paint) const;
  std::span<const TextLayout::Item> ShownItems() const;

  std::string text;
  TextFormat format;
  mutable TextLayout layout;
  mutable std::optional<Vec2> arrangedIn;
  std::optional<int> shown;  ///< Unset while all shows.
  size_t shownItems = 0;     ///< The layout's items that the shown characters make.
};

}  // namespace rq
