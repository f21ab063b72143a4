/*
 * Draws a text block as part of the scene: the layout stays in design pixels, and the transform
 * scales it to world units.
 */
#include "engine/render/world_text.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace rq {

void WorldText::Describe(Fields& fields) {
  Drawable::Describe(fields);
  DescribeText(fields);
  fields("color", color);
  fields("box", box);
}

void WorldText::Draw(DrawList& list) {
  list.SetTransform(glm::scale(GetTransform().Matrix(), Vec3(1 / Camera::kDesignPixelsPerUnit)));
  DrawText(list, {color});
}

}  // namespace rq
