#pragma once

#include "engine/render/drawable.h"
#include "engine/render/text_block.h"

namespace rq {

/// A text among the sprites, at 100 design pixels to the world unit: `WorldText: {text: Cheese, box: [160, 60]}`.
class WorldText final : public Drawable, public TextBlock {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;

  Color color = TextTheme::Get().color;
  /// In design pixels, centred on the object. Without one, the text is aligned on the object's position.
  Vec2 box{0};

 private:
  Rect TextBox() const override { return Rect::Around(Vec2(0), box); }
};

}  // namespace rq
