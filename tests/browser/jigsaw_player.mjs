// Wins the first level of the jigsaw: each piece shows its part of the picture, and where the whole picture lies under
// it tells its cell. Pieces in the tray are swiped into view, lifted and dropped on their cells.
import { awaitWin, coins } from "./rovat_player.mjs";

/// The pieces, with their places in the world and the offsets of their pictures.
async function pieces(hand) {
  const [found, pictures] = await hand.askAll(["fields JigsawPiece", "fields Piece/Picture"]);
  // Both lists are in the order of the tree, where each piece comes just before its own picture.
  if (found.objects.length != pictures.objects.length) throw new Error("A piece without its picture");
  return found.objects.flatMap((piece, index) => {
    const picture = pictures.objects[index];
    if (!piece.active) return [];
    return [{ ...piece, offset: [picture.world[0] - piece.world[0], picture.world[1] - piece.world[1]],
              inTray: piece.path.includes("/Tray/Row/") }];
  });
}

/// The pieces' cells, each from its picture's offset: the picture's middle is the board's, a whole number of cells
/// from the piece's own.
function cells(all, board) {
  const steps = all.flatMap(({ offset }) => offset.map(Math.abs)).filter((step) => step > 0.01);
  const cell = Math.min(...steps);
  return all.map(({ offset }) => [Math.round((board.width - 1) / 2 - offset[0] / cell),
                                  Math.round((board.height - 1) / 2 - offset[1] / cell)]);
}

/// Swipes the tray until the piece is well within the screen; answers its point on the page.
async function scrollTo(hand, path, index) {
  const width = hand.scale[0];
  for (let swipes = 0; swipes < 30; ++swipes) {
    const piece = (await pieces(hand)).filter((candidate) => candidate.path == path)[index];
    const point = await hand.toPage(piece);
    if (Math.abs(point.x - width / 2) < 0.4 * width) return point;
    const half = Math.sign(point.x - width / 2) * 0.3 * width;
    await hand.drag({ x: width / 2 + half, y: point.y }, { x: width / 2 - half, y: point.y }, { moves: 12, ms: 600 });
    await hand.wait(400);
  }
  throw new Error("The tray does not scroll to the piece");
}

/// Plays the level to its win and answers the coins that the win brought.
export async function playJigsaw(hand) {
  const before = await coins(hand);
  await hand.untilTappable("Button Add Move", 30000);
  await hand.wait(2000);
  const [board] = await hand.fields("JigsawBoard");
  const { boardWidth, boardHeight } = board.components.find((component) => component.class == "JigsawBoard").fields;
  const size = { width: Number(boardWidth), height: Number(boardHeight) };
  const [container] = await hand.fields("Board/Pieces");
  const toPage = await hand.worldMap();
  for (let placed = 0; placed < size.width * size.height; ++placed) {
    const all = await pieces(hand);
    const index = all.findIndex((piece) => piece.inTray);
    if (index < 0) break;
    const [column, row] = cells(all, size)[index];
    const sameName = all.filter((piece) => piece.path == all[index].path);
    const from = await scrollTo(hand, all[index].path, sameName.indexOf(all[index]));
    const to = toPage([container.world[0] + column - size.width / 2 + 0.5,
                       container.world[1] + row - size.height / 2 + 0.5]);
    await hand.press(from);
    await hand.wait(80);
    await hand.move({ x: from.x, y: from.y - 15 });
    await hand.wait(80);
    await hand.move({ x: (from.x + to.x) / 2, y: (from.y + to.y) / 2 });
    await hand.wait(80);
    await hand.move(to);
    await hand.wait(80);
    await hand.release();
    await hand.wait(700);
  }
  return awaitWin(hand, before);
}
