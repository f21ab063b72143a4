#pragma once

#include <string>
#include <vector>

#include "games/rovat/jigsaw/jigsaw_board.h"
#include "play/rovat_play.h"

namespace rq {

/// A player of the jigsaw, who knows where each piece belongs but has to scroll to it and drag it there.
class JigsawPlay : public RovatPlay {
 protected:
  using Cell = RovatJigsaw::Cell;
  using Piece = Ref<RovatJigsaw::JigsawPiece>;

  JigsawPlay() : RovatPlay(Rovat::jigsawProfile, "buttonRovatJigsaw") {}

  static RovatJigsaw::JigsawBoard& Board() { return *Scenes::Find<RovatJigsaw::JigsawBoard>(); }
  /// From left to right.
  static std::vector<Piece> Tray() { return Find("Tray/Row")->GetComponentsInChildren<RovatJigsaw::JigsawPiece>(); }
  static std::string Moves() { return PlayDriver::TextOf(*Find("Moves/Label")); }

  /// The pixel `offset` world units from a point of the world, or from the middle of a cell.
  static Vec2 PixelAt(Vec3 point, Vec2 offset = Vec2(0));
  static Vec2 PixelOf(Cell cell, Vec2 offset = Vec2(0)) {
    return PixelAt(Board().ConvertPosInGridToWorldPos(cell), offset);
  }

  /// Waits until the pieces have come to rest in the tray.
  void UntilDealt();
  /// Takes hold of the piece by its middle, wherever it is, and keeps the pointer down.
  void Lift(Piece piece);
  void Drop(Piece piece, Vec2 pixel);
  void Place(Piece piece) { Drop(piece, PixelOf(piece->correctPosInGrid)); }
  /// Places every piece of the tray, in board order.
  void Solve();
  /// Moves a piece to and fro until that many moves are left.
  void WasteMovesDownTo(int left);

 private:
  void ScrollTo(Piece piece);
};

}  // namespace rq
