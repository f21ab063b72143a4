/*
 * Draws one quad whose corners take the same fractions of the rectangle and of `uv`, so a `uv`
 * from 0 to 2 shows the picture twice along that axis.
 */
#include "engine/gui/raw_image.h"

#include <array>

#include "engine/render/sprite.h"

namespace rq {

void RawImage::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("texture", texture);
  fields("uv", uv);
}

void RawImage::Draw(DrawList& list, const Paint& paint, const Mat4&) {
  const Rect rect = GetRectTransform().LocalRect();
  const auto corner = [&](float x, float y) { return MeshVertex{rect.At({x, y}), uv.At({x, y})}; };
  list.DrawMesh(texture.Get(), std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, paint);
}

}  // namespace rq
