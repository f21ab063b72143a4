/*
 * Lays pieces out as children of the scroll view's content, from left to right in child order.
 * Each frame sets the content's width from the number of children and moves each child towards its
 * slot, so taking or releasing a piece need only change its parent, order and scale.
 */
#include "games/rovat/jigsaw/jigsaw_piece_sand_box.h"

#include <algorithm>

#include "engine/gui/rect_transform.h"
#include "engine/gui/scroll_view.h"
#include "engine/physics/collider_2d.h"
#include "ui/extensions/list_extension.h"

namespace rq::RovatJigsaw {

void JigsawPieceSandBox::Describe(Fields& fields) {
  fields("rectTransform", rectTransform);
  fields("pieceContainer", pieceContainer);
  fields("boxCollider2D", boxCollider2D);
  fields("scrollRect", scrollRect);
  fields("spacing", spacing);
  fields("paddingLeft", paddingLeft);
  fields("paddingRight", paddingRight);
  fields("snapSpeed", snapSpeed);
}

void JigsawPieceSandBox::Update() {
  UpdatePieceContainerSize();
  UpdatePieceTransform();
}

GameObject& JigsawPieceSandBox::Row() const { return pieceContainer->Object(); }

void JigsawPieceSandBox::HoldListPieceAndRandomIndex(std::vector<Ref<JigsawPiece>> pieces) {
  // Counts the newcomers before they join, so the row already has its new width when the scroll
  // position is set.
  SetPieceContainerSize(CalculatePieceContainerSizeX(static_cast<int>(pieces.size()) + Row().ChildCount()));
  scrollRect->SetNormalizedPosition(Axis::Horizontal, 0);
  ListExtension::RandomIndex(pieces);
  ListExtension::Foreach(pieces, [&](int index, Ref<JigsawPiece> piece) {
    piece->SetParent(Row());
    piece->SetSiblingIndex(index);
  });
}

void JigsawPieceSandBox::HoldPiece(JigsawPiece& piece) {
  piece.SetParent(Row());
  const auto& children = Row().Children();
  // Children stand in slot order, so the first one further right marks the place. The piece is a
  // child by now but never matches itself; with none to its right it stays where SetParent put it.
  const auto next = std::ranges::find_if(
      children, [x = piece.Position().x](const auto& child) { return child->transform.Position().x > x; });
  if (next != children.end()) piece.SetSiblingIndex((*next)->SiblingIndex());
}

void JigsawPieceSandBox::ReleasePiece(JigsawPiece& piece) {
  piece.SetParent(nullptr);
  piece.SetScale(Vec3(1));
}

void JigsawPieceSandBox::StopScrolling() {
  scrollRect->StopMovement();
  scrollRect->SetEnabled(false);
  scrollRect->SetEnabled(true);
}

void JigsawPieceSandBox::SetWidth(float width) {
  rectTransform->SetSize(Axis::Horizontal, width);
  UpdateSizeBoxCollider();
}

void JigsawPieceSandBox::SetSizeX(float sizeX) {
  rectTransform->SetSizeDelta({sizeX, 0});
  UpdatePieceTransform();
}

void JigsawPieceSandBox::UpdateSizeBoxCollider() {
  boxCollider2D->size = rectTransform->Size();
  boxCollider2D->offset = Vec2(0);
}

// Pieces are 1 wide. With the default spacing and padding, 3 pieces take 0.3 + 3 + 0.6 + 0.3 =
// 4.2. An empty row needs its own case, or the formula would give 0.3.
float JigsawPieceSandBox::CalculatePieceContainerSizeX(int childCount) const {
  const auto count = static_cast<float>(childCount);
  return childCount == 0 ? 0 : paddingLeft + count + spacing * (count - 1) + paddingRight;
}

void JigsawPieceSandBox::SetPieceContainerSize(float sizeX) {
  if (pieceContainer->Width() != sizeX) pieceContainer->SetSize(Axis::Horizontal, sizeX);
}

void JigsawPieceSandBox::UpdatePieceContainerSize() {
  SetPieceContainerSize(CalculatePieceContainerSizeX(Row().ChildCount()));
}

void JigsawPieceSandBox::UpdatePieceTransform() {
  // The cap stops a long frame from overshooting the slot: at speed 5, a frame of 0.2 seconds or
  // more lands exactly on it.
  const float share = std::min(1.0F, snapSpeed * Time::Delta());
  // Slots are piece centres measured from the top left pivot, hence the half units. By default the
  // first lies at x 0.8 and the next at 2.1.
  Vec3 slot(paddingLeft + 0.5F, -0.5F, 0);
  for (const auto& child : Row().Children()) {
    Transform& piece = child->transform;
    piece.SetLocalPosition(glm::mix(piece.LocalPosition(), slot, share));
    piece.SetLocalScale(glm::mix(piece.LocalScale(), Vec3(1), share));
    slot.x += 1 + spacing;
  }
}

}  // namespace rq::RovatJigsaw
