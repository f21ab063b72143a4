/*
 * Lets the player drag one piece at a time between tray and board. OnTouchDown picks it,
 * OnTouchStay moves it once it is out of the tray, and OnTouchUp drops it and clears piecePicking,
 * without which the other two steps do nothing. A drop on the board snaps the piece to a cell; a
 * drop elsewhere makes its cell undefined and may hand it to a tray.
 */
#include "games/rovat/jigsaw/jigsaw_controller.h"

#include <algorithm>

#include "engine/gui/pointer_query.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "games/rovat/jigsaw/jigsaw_board.h"
#include "games/rovat/jigsaw/jigsaw_piece_sand_box.h"
#include "ui/extensions/physics_2d_extra.h"

namespace rq::RovatJigsaw {
namespace {

using Norvo::AudioSystem::AudioAssetExtension::PlayIfSet;

// All in world units.
constexpr float kPickRadius = 0.1F;
constexpr float kTrayDropRadius = 0.55F;
constexpr float kScrollThreshold = 0.2F;
constexpr float kPullThreshold = 0.2F;
constexpr float kPullThresholdWhileScrolling = 0.5F;

bool IsCoveredByControls(Vec2 pixel) {
  // Objects that belong to a tray do not count, so pieces can be picked and dropped over it.
  return std::ranges::any_of(UiObjectsAt(pixel), [](Ref<GameObject> hit) { return !JigsawPieceSandBox::Around(*hit); });
}

/// Whether the player could pick the piece up again where it lies.
bool IsWithinReach(const JigsawPiece& piece) {
  const Vec2 pixel = ScreenPointOf(piece.Object());
  return Rect{Vec2(0), Screen::Size()}.Contains(pixel) && !IsCoveredByControls(pixel);
}

}  // namespace

Ref<JigsawPiece> JigsawController::FindPieceAtPos(Vec3 position) {
  // They come in the order in which they were made, which is also how those at the back are drawn.
  const auto pieces = Physics2DExtra::OverlapCircleAll_Components<JigsawPiece>(position, kPickRadius);
  if (pieces.empty()) return nullptr;
  // A piece marked as in front wins over the others under the pointer; failing that, the last one
  // made is taken.
  const auto front = std::ranges::find_if(pieces, [](Ref<JigsawPiece> piece) { return piece->IsInFront(); });
  return front != pieces.end() ? *front : pieces.back();
}

bool JigsawController::IsPointerOverUI_IgnoreJigsawSandbox() { return IsCoveredByControls(Input::PointerPosition()); }

void JigsawController::Describe(Fields& fields) {
  fields("jigsawBoard", jigsawBoard);
  fields("placePieceSfx", placePieceSfx);
  fields("handlePieceSfx", handlePieceSfx);
}

void JigsawController::OnTouchDown() {
  // A further touch does not replace the piece already being dragged.
  if (piecePicking) return;
  const Vec3 pointer = GetCurrentWorldPosition();
  piecePicking = FindPieceAtPos(pointer);
  if (!piecePicking) return;
  jigsawBoard->BringOnlyOnePieceToFront(*piecePicking);
  worldTouchDownPos = pointer;
  // Keeps the grip: a piece at x = 2 touched at x = 2.3 stays 0.3 to the left of the pointer
  // instead of jumping to it.
  offsetWorldTouchPosWithPiecePos = piecePicking->Position() - pointer;
  isWantScrollSandBox = false;
  PlayIfSet(handlePieceSfx);
}

void JigsawController::OnTouchStay() {
  if (!piecePicking) return;
  const Vec3 pointer = GetCurrentWorldPosition();
  if (const Ref<JigsawPieceSandBox> tray = JigsawPieceSandBox::Around(piecePicking->Object())) {
    if (!PullsOutOfTray(pointer)) return;
    tray->ReleasePiece(*piecePicking);
    tray->StopScrolling();
  }
  piecePicking->SetPosition(pointer + offsetWorldTouchPosWithPiecePos);
}

bool JigsawController::PullsOutOfTray(Vec3 pointer) {
  const Vec3 travel = glm::abs(pointer - worldTouchDownPos);
  // Stays set until the next touch down, even if the pointer moves back. After 0.25 sideways, 0.3
  // up or down no longer pulls the piece out; it takes more than 0.5.
  if (travel.x > kScrollThreshold) isWantScrollSandBox = true;
  return travel.y > (isWantScrollSandBox ? kPullThresholdWhileScrolling : kPullThreshold);
}

void JigsawController::OnTouchUp() {
  // A piece still in its tray was never pulled out, so it stays there and no event is raised.
  if (piecePicking && !JigsawPieceSandBox::Around(piecePicking->Object())) {
    if (jigsawBoard->IsPosInBoard(piecePicking->Position())) {
      DropOnBoard(*piecePicking);
    } else {
      DropOffBoard(*piecePicking);
    }
  }
  piecePicking = nullptr;
}

void JigsawController::DropOnBoard(JigsawPiece& piece) {
  // Has to be read before SnapPieceInGrid overwrites it. A piece put back into the same cell
  // raises only the first event.
  const Cell before = piece.currentPosInGrid;
  jigsawBoard->HoldPiece(piece);
  SnapPieceInGrid(piece);
  onPutPieceInGrid.Invoke();
  if (piece.currentPosInGrid != before) onPutPieceInGrid_WithNewPosInGrid.Invoke();
  PlayIfSet(placePieceSfx);
}

void JigsawController::DropOffBoard(JigsawPiece& piece) const {
  piece.SetParent(nullptr);
  // Otherwise the board could go on counting the piece as correctly placed.
  piece.SetCurrentPosInGridToUndefined();
  // Within reach, only a tray near the pointer takes the piece, and without one it lies loose
  // where it was dropped. Out of reach, the scene's tray takes it wherever the pointer is, so that
  // it can be picked up again.
  const Ref<JigsawPieceSandBox> tray =
      IsWithinReach(piece)
          ? Physics2DExtra::OverlapCircleAll_Component<JigsawPieceSandBox>(GetCurrentWorldPosition(), kTrayDropRadius)
          : Scenes::Find<JigsawPieceSandBox>();
  if (tray) tray->HoldPiece(piece);
  PlayIfSet(handlePieceSfx);
}

// At width 4, the right edge lies at local x = 2, which gives 3.5 and rounds to 4; the clamp
// brings it back to column 3.
void JigsawController::SnapPieceInGrid(JigsawPiece& piece) const {
  // A point exactly on the edge can round to the cell beyond it.
  const Cell cell =
      glm::clamp(jigsawBoard->ConvertWorldPosToPosInGrid(piece.Position()), Cell(0), Cell(jigsawBoard->Size()) - 1);
  piece.SetPosition(jigsawBoard->ConvertPosInGridToWorldPos(cell));
  piece.currentPosInGrid = cell;
}

}  // namespace rq::RovatJigsaw
