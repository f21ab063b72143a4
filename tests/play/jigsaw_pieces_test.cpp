/*
 * Drags jigsaw pieces between tray and board and checks where they end up and what that costs,
 * then checks how the board lays out and cuts the picture. The fixture starts each test on a dealt
 * level with 16 pieces in the tray, 21 moves and a board of four by four cells. Cells are one
 * world unit wide and the board is centred on the origin, so offsets such as 0.4 and 0.6 fall on
 * either side of the border between two cells.
 */
#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/render/offscreen.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "games/rovat/jigsaw/jigsaw_controller.h"
#include "play/jigsaw_play.h"

namespace rq {
namespace {

using RovatJigsaw::JigsawPiece;

class JigsawPieces : public JigsawPlay {
 protected:
  void SetUp() override {
    LaunchToLevel(2);
    UntilDealt();
  }
};

TEST_F(JigsawPieces, OnlyADropOnAnotherCellCostsAMove) {
  const Piece piece = Tray()[0];
  const Piece other = Tray()[1];
  // The drops build on each other: each starts from where the ones before it left the pieces, so
  // their order matters. Landing on a new cell takes one move, even if the cell is taken, while
  // returning to the same cell or leaving the board takes none.
  const struct {
    const char* what;
    Piece piece;
    Vec2 pixel;
    Cell cell;
    const char* moves;
  } drops[] = {
      {"beside the board", piece, PixelOf({0, 1}, {-0.8F, 0}), JigsawPiece::kOffBoard, "21/21"},
      {"from there, near a cell", piece, PixelOf({1, 1}, {0.4F, 0}), {1, 1}, "20/21"},
      {"back where it was", piece, PixelOf({1, 1}, {0, -0.4F}), {1, 1}, "20/21"},
      {"nearer to the next", piece, PixelOf({1, 1}, {0.6F, 0}), {2, 1}, "19/21"},
      {"on a cell that is taken", other, PixelOf({2, 1}), {2, 1}, "18/21"},
      {"the upper of two, away again", other, PixelOf({3, 3}), {3, 3}, "17/21"},
      {"on it the other way round", piece, PixelOf({3, 3}), {3, 3}, "16/21"},
      {"the upper of two, into the tray", piece, PlayDriver::PointOf("Tray"), JigsawPiece::kOffBoard, "16/21"},
  };
  for (const auto& drop : drops) {
    SCOPED_TRACE(drop.what);
    Drop(drop.piece, drop.pixel);
    const bool onBoard = drop.cell != JigsawPiece::kOffBoard;
    EXPECT_EQ(drop.piece->currentPosInGrid, drop.cell);
    // On the board a piece snaps to the middle of its cell; elsewhere it stays where it was let
    // go.
    EXPECT_LT(glm::distance(PixelAt(drop.piece->Position()), onBoard ? PixelOf(drop.cell) : drop.pixel), 15);
    EXPECT_EQ(Moves(), drop.moves);
    Wait(1);
  }
  // The first piece is back in the tray and only the other one is still on the board.
  EXPECT_EQ(Tray().size(), 15);
}

TEST_F(JigsawPieces, ASidewaysDragScrollsTheTrayAndNeedsALongerPull) {
  const Piece piece = Tray()[2];
  const Vec3 start = piece->Position();
  player->Press(PixelAt(start));
  player->Move(PixelAt(start, {-0.3F, 0}));
  // Once the drag has gone sideways, a pull of 0.4 units upwards still scrolls, although Lift
  // needs only 0.3 when it pulls straight up. At 0.6 the piece comes out.
  player->Move(PixelAt(start, {-1, 0.4F}));
  EXPECT_EQ(Tray().size(), 16);
  EXPECT_NEAR(piece->Position().x, start.x - 1, 0.05F);

  player->Move(PixelAt(start, {-1, 0.6F}));
  EXPECT_EQ(Tray().size(), 15);
  EXPECT_EQ(piece->GetTransform().WorldScale(), Vec3(1));
  const float row = Find("Tray/Row")->transform.Position().x;
  // Two units to the right would carry the row along if it still followed the pointer.
  player->Move(PixelAt(start, {1, 0.6F}));
  Wait(0.3);
  EXPECT_EQ(Find("Tray/Row")->transform.Position().x, row) << "the tray has let go of the drag";
}

TEST_F(JigsawPieces, TheTrayTakesBackWhatIsDroppedNearItOrOutOfReach) {
  const std::vector<Piece> dealt = Tray();
  // With the first piece lifted out, a drop between the second and the third puts it at index 1.
  const Vec3 between = (dealt[1]->Position() + dealt[2]->Position()) / 2.0F;
  const float trayBottom = Find("Tray")->transform.ToWorld({0, -0.75F, 0}).y;
  Drop(dealt[0], PixelAt({between.x, trayBottom - 0.5F, 0}));
  EXPECT_EQ(Tray()[1], dealt[0]);

  // One point lies to the left of the screen and the other two on buttons and pictures of the
  // interface. From each of them the piece must return without costing a move.
  for (const Vec2 pixel : {Vec2(-80, 500), PlayDriver::PointOf("Preview"), PlayDriver::PointOf("Button Add Move")}) {
    Wait(2);
    Drop(Tray()[0], pixel);
    EXPECT_EQ(Tray().size(), 16) << pixel.x;
  }
  EXPECT_EQ(Moves(), "21/21");
}

TEST_F(JigsawPieces, ADropExactlyOnTheEdgeStaysOnTheBoard) {
  const Piece piece = Tray()[0];
  // The outer corners lie at 2 and -2. Plain rounding down would turn 2 into column 4, one past
  // the last cell, so the upper corner has to count as cell 3.
  for (const auto& [corner, cell] : {std::pair(Vec3(2, 2, 0), Cell(3, 3)), std::pair(Vec3(-2, -2, 0), Cell(0, 0))}) {
    piece->SetPosition(corner);
    ASSERT_TRUE(Board().IsPosInBoard(piece->Position()));
    Scenes::Find<RovatJigsaw::JigsawController>()->SnapPieceInGrid(*piece);
    EXPECT_EQ(piece->currentPosInGrid, cell);
  }
}

TEST_F(JigsawPieces, BoardsAndPicturesNeedNotBeSquare) {
  WriteAsset("wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100"/>)");
  EXPECT_EQ(Board().CalculateAnswerImageScale(*Assets::Load<Sprite>("wide.svg")), Vec3(4, 4, 1));

  Board().boardWidth = 3;
  Board().boardHeight = 2;
  // Three by two cells around the origin put the middles at -1, 0 and 1 across and at -0.5 and 0.5
  // upwards.
  Board().SpawnPieces();
  Step();
  EXPECT_EQ(Scenes::FindAll<JigsawPiece>().size(), 6);
  const std::tuple<Cell, Vec3, std::string> expected[] = {
      {{0, 0}, {-1, -0.5F, 0}, "corner_bottom_left"},
      {{1, 0}, {0, -0.5F, 0}, "edge_bottom"},
      {{2, 1}, {1, 0.5F, 0}, "corner_top_right"},
  };
  for (const auto& [cell, position, shape] : expected) {
    // The grid is indexed by column first, then by row.
    const Piece piece = Board().GridPiece()[cell.x][cell.y];
    EXPECT_EQ(piece->Position(), position);
    EXPECT_EQ(piece->Object().GetComponentInChildren<SpriteMask>()->sprite,
              Assets::Load<Sprite>("sprites/jigsaw/pieces/" + shape + "_mask.svg"));
  }
}

TEST_F(JigsawPieces, TheNineShapesCoverThePictureWithoutSeams) {
  Find("Playing UI")->SetActive(false);
  Find("Confetti")->SetActive(false);
  Board().SpawnPieces();
  Board().ApplyAnswerSprite();
  // The edges are drawn over the picture and would differ from the whole one, so only the masked
  // picture is compared.
  for (const Piece piece : Board().GetAllPiece()) piece->Object().Find("Edge")->SetActive(false);
  Step();
  const Snapshot cut = Offscreen::Capture();
  Board().DestroyAllPiece();
  Board().SetActiveAnswerImage(true);
  Step();
  const Snapshot whole = Offscreen::Capture();

  // Stopping at 0.47 instead of 0.5 leaves out a thin rim along the outside of the board, while
  // the seams between the pieces stay inside the compared area.
  const glm::ivec2 low = PixelOf({0, 0}, Vec2(-0.47F));
  const glm::ivec2 high = PixelOf({3, 3}, Vec2(0.47F));
  int worst = 0;
  for (int y = low.y; y < high.y; ++y) {
    // The worst single pixel counts, because an average would hide a thin seam.
    for (int x = low.x; x < high.x; ++x) worst = std::max(worst, std::abs(cut.At(x, y).g - whole.At(x, y).g));
  }
  EXPECT_LE(worst, 12);
}

}  // namespace
}  // namespace rq
