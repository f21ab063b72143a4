#pragma once

#include <optional>
#include <span>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace rq {

/// Draws a ribbon through a list of points: in plain colour, or with its material's main texture stretched along it.
class LineRenderer final : public Drawable {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;

  int PositionCount() const { return static_cast<int>(positions.size()); }
  /// New points lie at the origin.
  void SetPositionCount(int count) { positions.resize(std::max(count, 0), Vec3(0)); }
  /// Each throws `OutOfRangeError` when there is no such point.
  Vec3 GetPosition(int index) const { return positions[Checked(index)]; }
  void SetPosition(int index, Vec3 position) { positions[Checked(index)] = position; }

  /// A material for this line alone, made on first use as a copy of `material`, which it replaces.
  Material& OwnMaterial();

  /// The ribbon as quads for `DrawList::DrawMesh`, in the space of its points; good until the next call. Its long edges
  /// fade over `softness` units.
  std::span<const MeshVertex> BakeMesh(float softness = 0);

  std::vector<Vec3> positions{Vec3(0), Vec3(0)};
  bool useWorldSpace = true;  ///< Otherwise the points and widths are in the object's own space.
  Vec2 width{0.1F};           ///< At the start and at the end.
  Color color;
  Ref<Material> material;

 private:
  void OnDestroy() override;
  int Checked(int index) const;
  const Sprite* Texture() const;

  Ref<Material> ownMaterial;
  std::vector<Vec2> path;  ///< The points without repeats.
  std::vector<MeshVertex> mesh;
};

}  // namespace rq
