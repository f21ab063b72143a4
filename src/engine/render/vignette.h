#pragma once

#include "engine/scene/component.h"

namespace rq {

class DrawList;

/// While enabled, darkens the picture that the camera on its object leaves toward its edges.
class Vignette final : public Component {
 public:
  void Describe(Fields& fields) override;
  /// Draws it over a picture of that size.
  void Draw(DrawList& list, Vec2 size) const;

  Color color = Color::Black();
  float intensity = 0.9F;  ///< Its opacity in the corners.
  float radius = 0.35F;    ///< The share of the way to the corners that stays clear.
};

}  // namespace rq
