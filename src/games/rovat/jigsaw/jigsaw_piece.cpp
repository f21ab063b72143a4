/*
 * Passes a piece's calls on to its sorting group and to the renderer of its picture. The sorting
 * order doubles as the flag that IsInFront reads, so there is no second state to keep in step.
 */
#include "games/rovat/jigsaw/jigsaw_piece.h"

#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"

namespace rq::RovatJigsaw {
namespace {

constexpr int kBackOrder = 0;
constexpr int kFrontOrder = 1;

}  // namespace

void JigsawPiece::Describe(Fields& fields) {
  fields("answerImage", answerImage);
  fields("sortingGroup", sortingGroup);
}

void JigsawPiece::SetSortingToFront() { sortingGroup->sortingOrder = kFrontOrder; }

void JigsawPiece::SetSortingToBack() { sortingGroup->sortingOrder = kBackOrder; }

bool JigsawPiece::IsInFront() const { return sortingGroup->sortingOrder == kFrontOrder; }

void JigsawPiece::SetAnswerSprite(Ref<Sprite> sprite) { answerImage->sprite = sprite; }

void JigsawPiece::SetAnswerImageScale(Vec3 localScale) { answerImage->GetTransform().SetLocalScale(localScale); }

// This takes a world position, unlike the scale above, which is relative to the parent.
void JigsawPiece::SetAnswerImagePosition(Vec3 worldPosition) { answerImage->GetTransform().SetPosition(worldPosition); }

}  // namespace rq::RovatJigsaw
