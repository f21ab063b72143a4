#pragma once

#include <vector>

#include "games/rovat/jigsaw/jigsaw_piece.h"

namespace rq::RovatJigsaw {

/// A grid of cells, one world unit each, around `pieceContainer`. It makes the pieces, and knows them wherever they
/// lie.
class JigsawBoard final : public Component {
 public:
  /// Columns of pieces, each at its correct cell.
  using Grid = std::vector<std::vector<Ref<JigsawPiece>>>;

  void Describe(Fields& fields) override;

  /// In cells, and so in world units.
  Vec2 Size() const { return {boardWidth, boardHeight}; }
  const Grid& GridPiece() const { return gridPiece; }
  /// Column by column from the left, each from the bottom.
  std::vector<Ref<JigsawPiece>> GetAllPiece() const;
  bool IsAllPieceInCorrectPosInGrid() const;

  /// Replaces the pieces with a new set, each in its correct cell.
  void SpawnPieces();
  void DestroyAllPiece();
  /// Appends a column of empty places for each of the board's.
  void GenerateGridPiece();
  /// Makes the piece of that cell, without entering it in the grid.
  Ref<JigsawPiece> SpawnPieceAtPosInGrid(int x, int y);
  /// The shape that fits the cell.
  Ref<JigsawPiece> TemplateAt(int x, int y) const;

  /// Gives the picture to the full image and to every piece there is.
  void SetAnswerSprite(Ref<Sprite> sprite);
  void ApplyAnswerSprite() { SetAnswerSprite(answerSprite); }
  /// The least scale at which the picture covers the board.
  Vec3 CalculateAnswerImageScale(const Sprite& sprite) const;
  /// Shows or hides the full, uncut picture.
  void SetActiveAnswerImage(bool active) { answerContainer->SetActive(active); }

  void BringOnlyOnePieceToFront(JigsawPiece& piece) const;
  /// These two change only the piece's parent.
  void HoldPiece(JigsawPiece& piece) const { piece.SetParent(pieceContainer); }
  static void ReleasePiece(JigsawPiece& piece) { piece.SetParent(nullptr); }

  Vec3 ConvertPosInGridToLocalPos(int x, int y) const { return LocalCenterOf({x, y}); }
  Vec3 ConvertPosInGridToWorldPos(Vec2 cell) const { return pieceContainer->transform.ToWorld(LocalCenterOf(cell)); }
  /// The nearest cell, which need not be one of the board's. Between two, it is the even one.
  Cell ConvertWorldPosToPosInGrid(Vec3 position) const;
  /// The edges count as inside.
  bool IsPosInBoard(Vec3 position) const;

  int boardWidth = 5;
  int boardHeight = 5;

 private:
  void Update() override;

  Vec3 LocalCenterOf(Vec2 cell) const { return {cell - Size() / 2.0F + 0.5F, 0}; }

  Ref<JigsawPiece> cornerBottomLeft;
  Ref<JigsawPiece> cornerBottomRight;
  Ref<JigsawPiece> cornerTopLeft;
  Ref<JigsawPiece> cornerTopRight;
  Ref<JigsawPiece> edgeBottom;
  Ref<JigsawPiece> edgeLeft;
  Ref<JigsawPiece> edgeRight;
  Ref<JigsawPiece> edgeTop;
  Ref<JigsawPiece> middle;
  Ref<GameObject> pieceContainer;
  Ref<Sprite> answerSprite;
  Ref<GameObject> answerContainer;
  Ref<SpriteRenderer> answerImage;
  Ref<GameObject> answerMask;  ///< A unit square, stretched to crop `answerImage` to the board.

  Grid gridPiece;
};

}  // namespace rq::RovatJigsaw
