/*
 * Places a sprite by one rectangle around its pivot, which drawing and bounds share, so that they
 * agree on size and flip.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"

namespace rq {

void SpriteRenderer::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("sprite", sprite);
  fields("color", color);
  fields("material", material);
  fields("flipX", flipX);
  fields("size", size);
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite) return;
  list.SetTransform(GetTransform().Matrix());
  const Paint paint{color, material.Get()};
  if (size) {
    list.DrawSliced(*sprite, MirroredRect(), 1 / sprite->PixelsPerUnit(), paint);
  } else {
    list.Draw(*sprite, MirroredRect(), paint);
  }
}

Rect SpriteRenderer::LocalBounds() const {
  if (!sprite) return {};
  const Rect rect = MirroredRect();
  // A flipped rectangle has its `min.x` to the right of its `max.x`; bounds need them in order.
  return {glm::min(rect.min, rect.max), glm::max(rect.min, rect.max)};
}

Rect SpriteRenderer::MirroredRect() const {
  // A negative width swaps the sides about the pivot: width 2 and pivot 0.25 give 0.5 to -1.5 in
  // place of -0.5 to 1.5.
  return sprite->RectOfSize(size.value_or(sprite->WorldSize()) * Vec2(flipX ? -1 : 1, 1));
}

}  // namespace rq
