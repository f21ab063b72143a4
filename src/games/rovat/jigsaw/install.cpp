/*
 * Registers the jigsaw classes with the engine, each under a string name.
 */
#include "games/rovat/jigsaw/install.h"

#include "engine/assets/types.h"
#include "games/rovat/jigsaw/jigsaw_board.h"
#include "games/rovat/jigsaw/jigsaw_board_frame.h"
#include "games/rovat/jigsaw/jigsaw_controller.h"
#include "games/rovat/jigsaw/jigsaw_drop_effect.h"
#include "games/rovat/jigsaw/jigsaw_piece_sand_box.h"
#include "games/rovat/jigsaw/rovat_jigsaw_level_table.h"
#include "games/rovat/jigsaw/rovat_jigsaw_mode.h"

namespace rq {

void InstallRovatJigsaw() {
  using namespace RovatJigsaw;
  // The names are written out by hand, so renaming a class leaves its string unchanged, and the
  // two have to be kept in step.
  Types::Register<JigsawBoard>("JigsawBoard");
  Types::Register<JigsawBoardFrame>("JigsawBoardFrame");
  Types::Register<JigsawController>("JigsawController");
  Types::Register<JigsawDropEffect>("JigsawDropEffect");
  // Its definition comes in through jigsaw_board.h, which includes jigsaw_piece.h.
  Types::Register<JigsawPiece>("JigsawPiece");
  Types::Register<JigsawPieceSandBox>("JigsawPieceSandBox");
  Types::Register<RovatJigsawLevelTable>("RovatJigsawLevelTable");
  Types::Register<RovatJigsawMode>("RovatJigsawMode");
}

}  // namespace rq
