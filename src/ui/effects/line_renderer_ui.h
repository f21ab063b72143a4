#pragma once

#include <span>
#include <vector>

#include "engine/gui/graphic.h"

namespace rq {
class LineRenderer;
}

namespace rq::Norvo::UI {

/// Draws the line of the `LineRenderer` on its object as part of the canvas, in the object's own space. That renderer
/// itself is switched off.
class LineRendererUI final : public Graphic {
 public:
  LineRendererUI() { raycastTarget = false; }
  void Describe(Fields& fields) override;

  int PositionCount() const;
  void SetPositionCount(int count);
  /// Each throws `OutOfRangeError` when there is no such point.
  Vec3 GetPosition(int index) const;
  void SetPosition(int index, Vec3 position);
  const std::vector<Vec3>& GetPositions() const;
  /// Replaces the first points; their count stays.
  void SetPositions(std::span<const Vec3> positions);

  /// Call it after changing the renderer itself.
  void UpdateConfigChanges() { isDirty = true; }

 private:
  void Awake() override;
  void Draw(DrawList& list, const Paint& paint, const Mat4& toWorld) override;

  LineRenderer& Line() const;

  bool overrideMaterialTexture = true;  ///< Shows `sprite` rather than the material's picture.
  Ref<Sprite> sprite;

  std::vector<MeshVertex> mesh;
  bool isDirty = true;
};

}  // namespace rq::Norvo::UI
