#pragma once

#include "engine/render/camera.h"

namespace rq {

/// Keeps its object on one point of the main camera's view, so that scenery can hug an edge of any screen.
class ViewAnchor final : public Component {
 public:
  void Describe(Fields& fields) override { fields("anchor", anchor); }

 private:
  void OnEnable() override { Follow(); }
  void LateUpdate() override { Follow(); }

  void Follow() {
    if (const auto camera = Camera::Main()) GetTransform().SetPosition(Vec2(camera->ViewportToWorldPoint({anchor, 0})));
  }

  Vec2 anchor{0.5F};  ///< As fractions of the view, from its bottom left.
};

}  // namespace rq
