#pragma once

#include "engine/gui/graphic.h"
#include "engine/render/text_block.h"

namespace rq {

/// A rich text in a rectangle: by default centred, wrapped, in the theme's colour and outline, and no obstacle to the
/// pointer. A side of the rectangle that is left out fits the text.
///
///     Text: {text: Play, size: 48}
///     Text: {text: A long story, size: 40, minSize: 24, color: ink, align: TopLeft}
class Text final : public Graphic, public TextBlock {
 public:
  Text();

  void Describe(Fields& fields) override;
  std::optional<float> PreferredSize(Axis axis) const override;

  /// Draws a bar after the last character.
  bool showsCaret = false;

 private:
  void Draw(DrawList& list, const Paint& paint, const Mat4& toWorld) override;
  Rect TextBox() const override { return GetRectTransform().LocalRect(); }
  void OnTextChanged() override { MarkLayoutDirty(); }
};

}  // namespace rq
