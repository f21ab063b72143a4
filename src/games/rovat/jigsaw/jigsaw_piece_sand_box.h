#pragma once

#include <vector>

#include "games/rovat/jigsaw/jigsaw_piece.h"

namespace rq {
class BoxCollider2D;
class RectTransform;
class ScrollView;
}  // namespace rq

namespace rq::RovatJigsaw {

/// The tray: a row of the pieces that are still to be placed, which scrolls sideways. They glide into their slots.
class JigsawPieceSandBox final : public Component {
 public:
  /// The tray that the object is in, or is a part of.
  static Ref<JigsawPieceSandBox> Around(const GameObject& object) {
    return object.GetComponentInParent<JigsawPieceSandBox>();
  }

  void Describe(Fields& fields) override;

  /// Takes the pieces in a random order, ahead of any that it has, and scrolls to the first.
  void HoldListPieceAndRandomIndex(std::vector<Ref<JigsawPiece>> pieces);
  /// Takes the piece in between those to its left and right.
  void HoldPiece(JigsawPiece& piece);
  /// Leaves the piece where it is, without a parent and at full size.
  static void ReleasePiece(JigsawPiece& piece);
  /// Ends both a fling and the drag under way.
  void StopScrolling();

  /// Changes how much of the row shows, and where a drop counts as on the tray.
  void SetWidth(float width);
  /// Makes the tray that wide and of no height, and lays the pieces out.
  void SetSizeX(float sizeX);
  void UpdateSizeBoxCollider();

  /// The length of a row of that many pieces.
  float CalculatePieceContainerSizeX(int childCount) const;
  void SetPieceContainerSize(float sizeX);
  void UpdatePieceContainerSize();
  /// Moves each piece one frame's way towards its slot and its full size.
  void UpdatePieceTransform();

 private:
  void Start() override { UpdateSizeBoxCollider(); }
  void Update() override;

  GameObject& Row() const;

  Ref<RectTransform> rectTransform;
  Ref<RectTransform> pieceContainer;  ///< The scroll view's content, with its pivot at its top left.
  Ref<BoxCollider2D> boxCollider2D;
  Ref<ScrollView> scrollRect;
  float spacing = 0.3F;
  float paddingLeft = 0.3F;
  float paddingRight = 0.3F;
  float snapSpeed = 5;  ///< The share of the way left that a piece covers in a second.
};

}  // namespace rq::RovatJigsaw
