#pragma once

#include "games/rovat/jigsaw/jigsaw_piece.h"
#include "ui/audio/audio_asset.h"

namespace rq {
class Camera;
}

namespace rq::RovatJigsaw {

class JigsawBoard;

/// While enabled, lets the pointer drag pieces between the tray, the board and the floor around them.
class JigsawController final : public Component {
 public:
  static Ref<Camera> CurrentCamera();
  /// The point of the world plane under the pointer.
  static Vec3 GetCurrentWorldPosition();
  /// Of the pieces at that point, the one that lies on top.
  static Ref<JigsawPiece> FindPieceAtPos(Vec3 position);
  /// Whether any UI but the tray stops the pointer where it is.
  static bool IsPointerOverUI_IgnoreJigsawSandbox();

  void Describe(Fields& fields) override;

  Ref<JigsawBoard> Board() const { return jigsawBoard; }
  /// The piece being dragged, if any; during the two events, the one that was put down.
  Ref<JigsawPiece> PiecePicking() const { return piecePicking; }

  void OnTouchDown();
  void OnTouchStay();
  void OnTouchUp();
  /// Moves the piece to the nearest cell of the board.
  void SnapPieceInGrid(JigsawPiece& piece) const;

  /// Raised for each drop on the board.
  Event<> onPutPieceInGrid;
  /// Raised after that, unless the piece is back in the cell that it came from.
  Event<> onPutPieceInGrid_WithNewPosInGrid;

 private:
  void Update() override;

  /// Whether the drag has gone far enough up or down to take a piece out of the tray.
  bool PullsOutOfTray(Vec3 pointer);
  void DropOnBoard(JigsawPiece& piece);
  static void DropOffBoard(JigsawPiece& piece);

  Ref<JigsawBoard> jigsawBoard;
  Ref<Norvo::AudioSystem::AudioAsset> placePieceSfx;

  Ref<JigsawPiece> piecePicking;
  bool isTouchDownValid = false;
  Vec3 offsetWorldTouchPosWithPiecePos{0};
  Vec3 worldTouchDownPos{0};
  bool isWantScrollSandBox = false;
};

}  // namespace rq::RovatJigsaw
