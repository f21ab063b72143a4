/*
 * Builds the grid of pieces and converts between cells and positions. SpawnPieces clears the old
 * set, makes empty columns and fills every place from the template that fits it. A piece keeps its
 * place in gridPiece wherever it lies; only its currentPosInGrid tells where that is.
 * SetAnswerSprite reaches just the pieces that exist at the time, so it has to follow SpawnPieces.
 */
#include "games/rovat/jigsaw/jigsaw_board.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"

namespace rq::RovatJigsaw {

void JigsawBoard::Describe(Fields& fields) {
  fields("cornerBottomLeft", cornerBottomLeft);
  fields("cornerBottomRight", cornerBottomRight);
  fields("cornerTopLeft", cornerTopLeft);
  fields("cornerTopRight", cornerTopRight);
  fields("edgeBottom", edgeBottom);
  fields("edgeLeft", edgeLeft);
  fields("edgeRight", edgeRight);
  fields("edgeTop", edgeTop);
  fields("middle", middle);
  fields("pieceContainer", pieceContainer);
  fields("boardWidth", boardWidth);
  fields("boardHeight", boardHeight);
  fields("answerSprite", answerSprite);
  fields("answerContainer", answerContainer);
  fields("answerImage", answerImage);
  fields("answerMask", answerMask);
}

void JigsawBoard::Update() {
  // The scale follows the size on each update, so a change of boardWidth or boardHeight shows
  // while the mask is active.
  if (answerMask->IsActiveSelf()) answerMask->transform.SetLocalScale(Vec3(Size(), 0));
}

std::vector<Ref<JigsawPiece>> JigsawBoard::GetAllPiece() const {
  std::vector<Ref<JigsawPiece>> pieces;
  for (const auto& column : gridPiece) pieces.insert(pieces.end(), column.begin(), column.end());
  return pieces;
}

bool JigsawBoard::IsAllPieceInCorrectPosInGrid() const {
  // With no pieces at all this is true.
  return std::ranges::all_of(GetAllPiece(),
                             [](Ref<JigsawPiece> piece) { return piece->currentPosInGrid == piece->correctPosInGrid; });
}

void JigsawBoard::SpawnPieces() {
  // Must come first, because GenerateGridPiece appends and would leave the old columns in front.
  DestroyAllPiece();
  GenerateGridPiece();
  for (int x = 0; x < boardWidth; ++x) {
    for (int y = 0; y < boardHeight; ++y) gridPiece[x][y] = SpawnPieceAtPosInGrid(x, y);
  }
}

void JigsawBoard::DestroyAllPiece() {
  for (const Ref<JigsawPiece> piece : GetAllPiece()) {
    // Places from GenerateGridPiece stay null until they are filled.
    if (piece) Destroy(piece->Object());
  }
  gridPiece.clear();
}

void JigsawBoard::GenerateGridPiece() { gridPiece.insert(gridPiece.end(), boardWidth, Grid::value_type(boardHeight)); }

Ref<JigsawPiece> JigsawBoard::SpawnPieceAtPosInGrid(int x, int y) {
  const Ref<JigsawPiece> piece = Instantiate(TemplateAt(x, y), pieceContainer);
  piece->GetTransform().SetLocalPosition(ConvertPosInGridToLocalPos(x, y));
  // Both cells start equal, so a fresh board counts as solved until pieces are moved.
  piece->correctPosInGrid = piece->currentPosInGrid = {x, y};
  piece->SetAnswerImagePosition(pieceContainer->transform.Position());
  return piece;
}

Ref<JigsawPiece> JigsawBoard::TemplateAt(int x, int y) const {
  const bool left = x == 0;
  const bool right = x == boardWidth - 1;
  // On a 5 by 5 board (4, 0) gets cornerBottomRight and (4, 2) gets edgeRight. In a single column,
  // left wins over right.
  if (y == 0) return left ? cornerBottomLeft : right ? cornerBottomRight : edgeBottom;
  if (y == boardHeight - 1) return left ? cornerTopLeft : right ? cornerTopRight : edgeTop;
  return left ? edgeLeft : right ? edgeRight : middle;
}

void JigsawBoard::SetAnswerSprite(Ref<Sprite> sprite) {
  answerSprite = sprite;
  answerImage->sprite = sprite;
  const Vec3 scale = CalculateAnswerImageScale(*sprite);
  answerImage->GetTransform().SetLocalScale(scale);
  for (const Ref<JigsawPiece> piece : GetAllPiece()) {
    piece->SetAnswerSprite(sprite);
    piece->SetAnswerImageScale(scale);
  }
}

Vec3 JigsawBoard::CalculateAnswerImageScale(const Sprite& sprite) const {
  const Vec2 toFit = Size() / sprite.WorldSize();
  // The larger ratio covers both directions: a 10 by 4 picture on a 5 by 5 board gives 0.5 and
  // 1.25, and at 1.25 it measures 12.5 by 5.
  return {Vec2(std::max(toFit.x, toFit.y)), 1};
}

void JigsawBoard::BringOnlyOnePieceToFront(JigsawPiece& piece) const {
  // This includes the piece itself, so it has to be brought to the front afterwards.
  for (const Ref<JigsawPiece> other : GetAllPiece()) other->SetSortingToBack();
  piece.SetSortingToFront();
}

Cell JigsawBoard::ConvertWorldPosToPosInGrid(Vec3 position) const {
  // The inverse of LocalCenterOf, making cell centres whole numbers: at width 5, a local x of 0.3
  // becomes 2.3 and so column 2.
  const Vec2 cell = Vec2(pieceContainer->transform.ToLocal(position)) + Size() / 2.0F - 0.5F;
  return {std::lrint(cell.x), std::lrint(cell.y)};
}

bool JigsawBoard::IsPosInBoard(Vec3 position) const {
  return Rect::Around(pieceContainer->transform.Position(), Size()).Contains(position);
}

}  // namespace rq::RovatJigsaw
