#pragma once

#include "engine/scene/component.h"

namespace rq {
class RawImage;
class SpriteRenderer;
}  // namespace rq

namespace rq::RovatJigsaw {

class JigsawBoard;

/// Keeps the frame, and the marks of the cells inside it, at the board's size.
class JigsawBoardFrame final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Update() override;

  Ref<JigsawBoard> jigsawBoard;
  Ref<SpriteRenderer> frame;
  float sizeMulti = 1;  ///< The frame's own units to a cell.
  Vec2 padding{0};      ///< Added to the frame's whole width and height.
  Ref<RawImage> cells;  ///< Its picture is repeated once for each cell.
};

}  // namespace rq::RovatJigsaw
