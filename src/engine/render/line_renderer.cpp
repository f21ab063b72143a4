/*
 * Builds a ribbon of quads from the line's points and hands it to the draw list. `Draw` picks the
 * softness of the edges, `BakeMesh` thins `positions` into `path` and joins a cross-section at
 * each point to the one before, and `Mitre` gives the direction and reach of those sections.
 * `path` and `mesh` are members that each bake overwrites.
 */
#include "engine/render/line_renderer.h"

#include <array>

#include "base/errors.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace rq {
namespace {

constexpr float kShortestSegment = 1e-4F;
constexpr float kLongestMitre = 3;

// The unit normal to the left: from (0, 0) to (1, 0) it is (0, 1). The points must differ, or the
// normalising divides by zero; the filter in `BakeMesh` sees to that.
Vec2 NormalOf(Vec2 from, Vec2 to) { return glm::normalize(Vec2(from.y - to.y, to.x - from.x)); }

/// From a point of the path to the left edge of a ribbon that is 2 wide.
Vec2 Mitre(const std::vector<Vec2>& path, size_t index) {
  if (index == 0) return NormalOf(path[0], path[1]);
  const Vec2 before = NormalOf(path[index - 1], path[index]);
  if (index + 1 == path.size()) return before;
  const Vec2 between = Normalized(before + NormalOf(path[index], path[index + 1]));
  // Dividing by the cosine of half the turn keeps the ribbon's width through a corner: at a right
  // angle the reach is 1 / 0.71 = 1.41. The lower bound of 1/3 stops spikes at sharp corners.
  // Where the path doubles back, the normals cancel out and the earlier one serves.
  return between == Vec2(0) ? before : between / std::max(glm::dot(between, before), 1 / kLongestMitre);
}

}  // namespace

void LineRenderer::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("positions", positions);
  fields("useWorldSpace", useWorldSpace);
  fields("width", width);
  fields("color", color);
  fields("material", material);
}

void LineRenderer::Draw(DrawList& list) {
  if (!useWorldSpace) list.SetTransform(GetTransform().Matrix());
  if (list.PixelScale() <= 0) return;
  // A texture brings its own edges; a plain line would look jagged without a soft pixel.
  list.DrawMesh(Texture(), BakeMesh(Texture() ? 0 : 1 / list.PixelScale()), {.material = material.Get()});
}

std::span<const MeshVertex> LineRenderer::BakeMesh(float softness) {
  mesh.clear();
  path.clear();
  float length = 0;
  for (const Vec2 point : positions) {
    const float step = path.empty() ? 0 : glm::distance(path.back(), point);
    if (path.empty() || step > kShortestSegment) path.push_back(point);
    length += step;
  }
  // A single distinct point has no direction. Leaving here also keeps `length` above zero for the
  // division below.
  if (path.size() < 2) return mesh;

  float travelled = 0;
  std::array<MeshVertex, 4> previous;
  for (size_t index = 0; index < path.size(); ++index) {
    if (index > 0) travelled += glm::distance(path[index - 1], path[index]);
    const float share = travelled / length;
    const float half = Lerp(width[0], width[1], share) / 2;
    // The fade straddles the true edge: a half width of 0.5 with a softness of 0.2 is solid to 0.4
    // and gone at 0.6. On a line thinner than the fade, the solid part shrinks to nothing instead
    // of turning inside out.
    const Vec2 inner = Mitre(path, index) * std::max(half - softness / 2, 0.0F);
    const Vec2 outer = Mitre(path, index) * (half + softness / 2);
    const std::array<MeshVertex, 4> across{{{path[index] - outer, {share, 0}, color.WithAlpha(0)},
                                            {path[index] - inner, {share, 0}, color},
                                            {path[index] + inner, {share, 1}, color},
                                            {path[index] + outer, {share, 1}, color.WithAlpha(0)}}};
    for (int strip = 0; strip < 3 && index > 0; ++strip) {
      // Without softness the two outer strips have no width, so only the middle one is kept.
      if (strip != 1 && softness <= 0) continue;
      mesh.insert(mesh.end(), {previous[strip], across[strip], across[strip + 1], previous[strip + 1]});
    }
    previous = across;
  }
  return mesh;
}

Material& LineRenderer::OwnMaterial() {
  // Also true when `material` was set to another one since the last call: the old copy goes and
  // the new material is copied.
  if (!ownMaterial || material != ownMaterial) {
    Destroy(ownMaterial);
    ownMaterial = material ? material->Copy() : Material::Create(Shader::Normal);
    material = ownMaterial;
  }
  return *ownMaterial;
}

void LineRenderer::OnDestroy() { Destroy(ownMaterial); }

int LineRenderer::Checked(int index) const {
  if (index < 0 || index >= PositionCount()) throw OutOfRangeError(fmt::format("The line has no point {}.", index));
  return index;
}

const Sprite* LineRenderer::Texture() const { return material ? material->mainTexture.Get() : nullptr; }

}  // namespace rq
