#include "engine/render/world_text.h"

#include "engine/render/draw_list.h"

namespace rq {
namespace {

constexpr float kUnitsPerDesignPixel = 0.01F;

}  // namespace

void WorldText::Describe(Fields& fields) {
  Drawable::Describe(fields);
  DescribeText(fields);
  fields("color", color);
  fields("box", box);
}

void WorldText::Draw(DrawList& list) {
  list.SetTransform(glm::scale(GetTransform().Matrix(), Vec3(kUnitsPerDesignPixel)));
  DrawText(list, {color});
}

}  // namespace rq
