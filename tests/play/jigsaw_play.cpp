/*
 * Carries out the jigsaw player's gestures with the pointer. Drop lifts a piece, scrolling the
 * tray first if needed, then moves and releases it; Solve and WasteMovesDownTo are made of such
 * drops.
 */
#include "play/jigsaw_play.h"

#include <algorithm>

#include "base/errors.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"

namespace rq {
namespace {

bool IsInTray(const RovatJigsaw::JigsawPiece& piece) {
  return piece.Object().HasPathEnding("Row/" + piece.Object().name);
}

}  // namespace

Vec2 JigsawPlay::PixelAt(Vec3 point, Vec2 offset) {
  return Camera::Main()->WorldToScreenPoint(point + Vec3(offset, 0));
}

void JigsawPlay::UntilDealt() {
  UntilState("playing");
  Wait(2);
}

void JigsawPlay::ScrollTo(Piece piece) {
  const float middle = Screen::Size().x / 2;
  for (int swipes = 0; swipes < 30; ++swipes) {
    const Vec2 pixel = PixelAt(piece->Position());
    if (std::abs(pixel.x - middle) < 0.9F * middle) return;
    // On a screen 1000 wide, a piece at 1200 gives a swipe from 800 to 200, and one at -200 the
    // reverse. Swipes stop once the piece is between 50 and 950.
    const float half = std::copysign(0.6F * middle, pixel.x - middle);
    player->Drag(Vec2(middle + half, pixel.y), Vec2(middle - half, pixel.y), 1);
    Wait(0.2);
  }
  throw Error("The tray does not scroll to the piece");
}

void JigsawPlay::Lift(Piece piece) {
  if (IsInTray(*piece)) ScrollTo(piece);
  const Vec3 start = piece->Position();
  player->Press(PixelAt(start));
  // The upward pull takes a piece out of the tray instead of scrolling it.
  player->Move(PixelAt(start, {0, 0.3F}));
}

void JigsawPlay::Drop(Piece piece, Vec2 pixel) {
  Lift(piece);
  player->Move(pixel);
  player->Release();
}

void JigsawPlay::Solve() {
  for (const Piece piece : Board().GetAllPiece()) {
    if (!IsInTray(*piece)) continue;
    Wait(0.6);
    Place(piece);
  }
}

void JigsawPlay::WasteMovesDownTo(int left) {
  const Piece piece = Tray().front();
  // The column alternates with the count, 21 to column 1 and 20 to column 0, so each drop reaches
  // another cell and costs a move.
  for (int moves = std::stoi(Moves()); moves > left; --moves) Drop(piece, PixelOf({moves % 2, 0}));
  Wait(0.1);
}

}  // namespace rq
