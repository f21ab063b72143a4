#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace rq {

/// Draws a sprite in the world, with its pivot on the object's position.
class SpriteRenderer final : public Drawable {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;

  /// What it covers in its object's own space; empty without a sprite.
  Rect LocalBounds() const;

  Ref<Sprite> sprite;
  Color color;
  Ref<Material> material;
  bool flipX = false;  ///< Mirrors it about its pivot.
  /// Stretches the sprite to this many local units, nine-sliced if it has borders.
  std::optional<Vec2> size;

 private:
  Rect MirroredRect() const;
};

}  // namespace rq
