/*
 * Keeps a text with its format, arranges it when someone first needs the layout, and draws it as
 * outlines, faces and then sprites. Changes to text or format only mark the layout as stale, and
 * `Arranged` makes it anew. `ShowFirst` limits what is drawn without touching the layout, so words
 * do not move while a text is revealed. Call it after `SetText`, which lifts the limit.
 */
#include "engine/render/text_block.h"

#include <utility>

#include "engine/assets/fields.h"
#include "engine/render/draw_list.h"
#include "engine/render/glyph_cache.h"
#include "engine/render/rich_text.h"
#include "engine/render/sprite.h"

namespace rq {

void TextBlock::SetText(std::string_view value) {
  // Comes before the comparison, so that setting the same text again also shows it in full.
  shown.reset();
  if (text == value) return;
  text = value;
  arrangedIn.reset();
  OnTextChanged();
}

void TextBlock::ShowFirst(int count) {
  shown = std::max(count, 0);
  // As the layout reads the text: a character or a known sprite makes an item, and so does a line break.
  shownItems = 0;
  std::string_view rest = text;
  for (int left = *shown; left > 0 && !rest.empty();) {
    const auto token = RichText::Take(rest, format.richText);
    // Colour tags use up none of the count, since they take no place in the line.
    if (!token.IsVisible()) continue;
    --left;
    const bool sprite = token.kind == RichText::Token::Kind::Sprite;
    // What makes no item still uses up the count: of `a`, a tab and `b`, the first 3 characters
    // make 2 items.
    shownItems +=
        sprite ? TextTheme::TagSprite(token.value) != nullptr : token.character >= U' ' || token.character == U'\n';
  }
}

std::string TextBlock::ShownText() const { return shown ? RichText::VisiblePrefix(text, *shown) : text; }

void TextBlock::SetFormat(const TextFormat& value) {
  if (format == value) return;
  format = value;
  arrangedIn.reset();
  OnTextChanged();
}

const TextLayout& TextBlock::Arranged() const {
  const Vec2 box = TextBox().Size();
  // An empty `arrangedIn` differs from every box, so a reset forces a new arrangement, as does a
  // box that has changed size.
  if (std::exchange(arrangedIn, box) != box) layout.Arrange(text, format, box);
  return layout;
}

Vec2 TextBlock::Measure(float width) const {
  TextFormat fullSize = format;
  fullSize.minSize = 0;
  // A layout of its own leaves the one kept for drawing as it is.
  TextLayout trial;
  trial.Arrange(text, fullSize, {width, 0});
  return glm::ceil(trial.Extent());
}

void TextBlock::DescribeText(Fields& fields) {
  fields("text", text);
  fields("size", format.size);
  fields("minSize", format.minSize);
  fields("align", format.align);
  fields("wrap", format.wrap);
  fields("lineHeight", format.lineHeight);
  fields("outline", outline);
  fields("outlineColor", outlineColor);
}

void TextBlock::DrawText(DrawList& list, const Paint& paint) const {
  // Written as a negation so that a scale that is not a number also stops here.
  if (text.empty() || paint.color.a <= 0 || !(list.PixelScale() > 0)) return;
  // All outlines come first, so that none covers a neighbour's face.
  if (outline > 0 && paint.color.WithAlpha(1) != outlineColor.WithAlpha(1)) {
    DrawGlyphs(list, {outlineColor.WithAlpha(outlineColor.a * paint.color.a), paint.material}, outline);
  }
  DrawGlyphs(list, paint, 0);
  // Sprites keep their own colours and take only the text's opacity.
  DrawSprites(list, {Color::White().WithAlpha(paint.color.a), paint.material});
}

void TextBlock::DrawGlyphs(DrawList& list, const Paint& paint, float grow) const {
  const Vec2 corner = TextBox().min;
  const float size = Arranged().Size();
  const float pixelsPerEm = size * list.PixelScale();
  for (const auto& item : ShownItems()) {
    const GlyphImage* glyph = item.character > U' ' ? GlyphCache::Find(item.character, pixelsPerEm, grow) : nullptr;
    if (!glyph) continue;
    const Vec2 pen = corner + item.pen;
    // A colour tag tints only the face; in the outline pass, where `grow` is above 0, the
    // outline's colour holds. Opacities multiply: a tag at 0.5 in a text at 0.5 gives 0.25.
    const Color color = item.color && grow == 0 ? item.color->WithAlpha(item.color->a * paint.color.a) : paint.color;
    list.Draw(glyph->bitmap, {pen + glyph->bounds.min * size, pen + glyph->bounds.max * size}, {color, paint.material});
  }
}

void TextBlock::DrawSprites(DrawList& list, const Paint& paint) const {
  const float size = Arranged().Size();
  for (const auto& item : ShownItems()) {
    if (!item.sprite) continue;
    const Vec2 center = TextBox().min + item.pen + Vec2(item.advance / 2, TextLayout::kMiddle) * size;
    const Vec2 shape = item.sprite->Size();
    // The longer side fills the advance and the shape is kept: 200 by 100 with an advance of 1 at
    // size 30 is drawn 30 by 15.
    list.Draw(*item.sprite, Rect::Around(center, shape * (item.advance * size / std::max(shape.x, shape.y))), paint);
  }
}

std::span<const TextLayout::Item> TextBlock::ShownItems() const {
  const auto& items = Arranged().Items();
  // `first` must not ask for more than there is, so the count is held to the items that the layout
  // has.
  return std::span(items).first(shown ? std::min(shownItems, items.size()) : items.size());
}

}  // namespace rq
