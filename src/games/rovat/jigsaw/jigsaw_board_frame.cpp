/*
 * Fits the frame to the board's size on every update, but touches the cell marks only when that
 * size has changed.
 */
#include "games/rovat/jigsaw/jigsaw_board_frame.h"

#include "engine/gui/raw_image.h"
#include "engine/gui/rect_transform.h"
#include "engine/render/sprite_renderer.h"
#include "games/rovat/jigsaw/jigsaw_board.h"

namespace rq::RovatJigsaw {

void JigsawBoardFrame::Describe(Fields& fields) {
  fields("jigsawBoard", jigsawBoard);
  fields("frame", frame);
  fields("sizeMulti", sizeMulti);
  fields("padding", padding);
  fields("cells", cells);
}

void JigsawBoardFrame::Update() {
  const Vec2 size = jigsawBoard->Size();
  frame->size = padding + size * sizeMulti;
  // The uv maximum doubles as the record of the size last applied.
  if (cells->uv.max == size) return;
  cells->uv.max = size;
  cells->GetRectTransform().SetSize(size);
}

}  // namespace rq::RovatJigsaw
