#pragma once

#include "games/rovat/common/touch_reader.h"
#include "games/rovat/jigsaw/jigsaw_piece.h"
#include "ui/audio/audio_asset.h"

namespace rq::RovatJigsaw {

class JigsawBoard;

/// While enabled, lets the pointer drag pieces between the tray, the board and the floor around them.
class JigsawController final : public Rovat::TouchReader {
 public:
  /// Of the pieces at that point, the one that lies on top.
  static Ref<JigsawPiece> FindPieceAtPos(Vec3 position);
  /// Whether any UI but the tray stops the pointer where it is.
  static bool IsPointerOverUI_IgnoreJigsawSandbox();

  void Describe(Fields& fields) override;

  Ref<RovatJigsaw::JigsawBoard> JigsawBoard() const { return jigsawBoard; }
  /// The piece being dragged, if any; during the two events, the one that was put down.
  Ref<JigsawPiece> PiecePicking() const { return piecePicking; }

  void OnTouchDown() override;
  void OnTouchStay() override;
  void OnTouchUp() override;
  /// Moves the piece to the nearest cell of the board.
  void SnapPieceInGrid(JigsawPiece& piece) const;

  /// Raised for each drop on the board.
  Event<> onPutPieceInGrid;
  /// Raised after that, unless the piece is back in the cell that it came from.
  Event<> onPutPieceInGrid_WithNewPosInGrid;

 private:
  bool IsPointerOverUI() const override { return IsPointerOverUI_IgnoreJigsawSandbox(); }

  /// Whether the drag has gone far enough up or down to take a piece out of the tray.
  bool PullsOutOfTray(Vec3 pointer);
  void DropOnBoard(JigsawPiece& piece);
  void DropOffBoard(JigsawPiece& piece) const;

  Ref<RovatJigsaw::JigsawBoard> jigsawBoard;
  Ref<Norvo::AudioSystem::AudioAsset> placePieceSfx;
  Ref<Norvo::AudioSystem::AudioAsset> handlePieceSfx;  ///< For a touch on a piece, and for a drop off the board.

  Ref<JigsawPiece> piecePicking;
  Vec3 offsetWorldTouchPosWithPiecePos{0};
  Vec3 worldTouchDownPos{0};
  bool isWantScrollSandBox = false;
};

}  // namespace rq::RovatJigsaw
