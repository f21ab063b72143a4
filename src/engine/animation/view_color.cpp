/*
 * Finds the first component that carries a colour, in a fixed order, and returns a pointer into
 * it, so that callers read and write the field in place.
 */
#include "engine/animation/view_color.h"

#include "engine/animation/puppet_renderer.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/graphic.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"

namespace rq {

Color* ColorOf(const GameObject& object) {
  if (auto* graphic = object.TryComponent<Graphic>()) return &graphic->color;
  if (auto* renderer = object.TryComponent<SpriteRenderer>()) return &renderer->color;
  if (auto* puppet = object.TryComponent<PuppetRenderer>()) return &puppet->color;
  if (auto* text = object.TryComponent<WorldText>()) return &text->color;
  return nullptr;
}

float* AlphaOf(const GameObject& object) {
  // The group comes first, even when the object also has a graphic.
  if (auto* group = object.TryComponent<CanvasGroup>()) return &group->alpha;
  Color* color = ColorOf(object);
  return color ? &color->a : nullptr;
}

}  // namespace rq
