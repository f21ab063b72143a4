/*
 * Draws a line on the canvas from a mesh baked by the `LineRenderer` on the same object. That
 * renderer keeps the points, and the setters here pass changes on to it and mark the mesh dirty.
 * The next `Draw` bakes once and reuses the result until another change.
 */
#include "ui/effects/line_renderer_ui.h"

#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace rq::Norvo::UI {

void LineRendererUI::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("overrideMaterialTexture", overrideMaterialTexture);
  fields("sprite", sprite);
}

int LineRendererUI::PositionCount() const { return Line().PositionCount(); }
Vec3 LineRendererUI::GetPosition(int index) const { return Line().GetPosition(index); }
const std::vector<Vec3>& LineRendererUI::GetPositions() const { return Line().positions; }

void LineRendererUI::SetPositionCount(int count) {
  Line().SetPositionCount(count);
  isDirty = true;
}

void LineRendererUI::SetPosition(int index, Vec3 position) {
  Line().SetPosition(index, position);
  isDirty = true;
}

void LineRendererUI::SetPositions(std::span<const Vec3> positions) {
  // Surplus points are dropped: 5 points given to a line of 3 replace those 3. Raise the count
  // first to fit more.
  const int count = std::min(static_cast<int>(positions.size()), PositionCount());
  for (int index = 0; index < count; ++index) SetPosition(index, positions[index]);
}

void LineRendererUI::Awake() {
  if (const auto line = GetComponent<LineRenderer>()) line->SetEnabled(false);
}

void LineRendererUI::Draw(DrawList& list, const Paint& paint, const Mat4& /*toWorld*/) {
  const auto line = GetComponent<LineRenderer>();
  if (!line) return;
  if (std::exchange(isDirty, false)) {
    const auto baked = line->BakeMesh();
    mesh.assign(baked.begin(), baked.end());
  }
  // The renderer's own material goes before the one the canvas passes in. The picture is chosen
  // separately, so `sprite` can replace the material's texture.
  const Material* used = line->material ? line->material.Get() : paint.material;
  const Ref<Sprite> texture = overrideMaterialTexture ? sprite : used ? used->mainTexture : nullptr;
  list.DrawMesh(texture.Get(), mesh, {paint.color, used});
}

// Requires a `LineRenderer` on the object; `Draw` does its own lookup and draws nothing without
// one.
LineRenderer& LineRendererUI::Line() const { return *GetComponent<LineRenderer>(); }

}  // namespace rq::Norvo::UI
