// Wins the first trap round as a careful player: the finger stays down on Quendle and drags it, at a person's pace,
// to the spot that the lanes of the traps on the screen leave safest. It sees and reacts in the page's own time.
import { claimWin, isOver } from "./quendle_player.mjs";

const kTrapClasses = ["TrapBase", "TrapKnife", "TrapLaser"];
/// World units a second that the finger moves at most.
const kFingerSpeed = 4;
const kClearance = 0.5;
const kWholeLane = 12;
const kSteps = 8;
/// Milliseconds between two choices of a spot.
const kDecision = 100;

function threatens(lane, [x, y], length) {
  const offset = [x - lane.start[0], y - lane.start[1]];
  const along = offset[0] * lane.direction[0] + offset[1] * lane.direction[1];
  const across = Math.hypot(offset[0] - lane.direction[0] * along, offset[1] - lane.direction[1] * along);
  return along > -2 * kClearance && along < length && across < lane.halfWidth + kClearance;
}

/// The lanes of the traps there are: where each strikes from, which way, how wide, and how much of it is deadly now.
async function lanes(hand) {
  const traps = (await hand.askAll(kTrapClasses.map((name) => `fields ${name}`)))
    .flatMap(({ objects }, kind) => objects.filter((trap) => trap.active).map((trap) => ({ ...trap, kind })));
  const paths = [...new Set(traps.map((trap) => trap.path))];
  const parts = await hand.askAll(paths.flatMap((path) => [`fields ${path}/Body`, `fields ${path}/Warning/Lane`]));
  return traps.flatMap((trap) => {
    const at = paths.indexOf(trap.path);
    const rank = traps.filter((other) => other.path == trap.path).indexOf(trap);
    const body = parts[2 * at].objects[rank];
    const lane = parts[2 * at + 1].objects[rank];
    if (!body || !lane) return [];
    const size = lane.components.find((component) => component.class == "SpriteRenderer").fields.size;
    const deadly = !body.active ? 0 : kTrapClasses[trap.kind] == "TrapLaser" ? kWholeLane : 2.5;
    return [{ start: body.world, direction: body.up, halfWidth: Number(size?.[0] ?? 1) / 2, deadlyLength: deadly }];
  });
}

function safestSpot(here, seen, range) {
  let best = here;
  let least = Infinity;
  for (let column = -kSteps; column <= kSteps; ++column) {
    for (let row = -kSteps; row <= kSteps; ++row) {
      const spot = [(column * range[0]) / kSteps, (row * range[1]) / kSteps];
      let cost = Math.hypot(spot[0] - here[0], spot[1] - here[1]) + Math.hypot(...spot) / 2;
      for (const lane of seen) {
        if (threatens(lane, spot, kWholeLane)) cost += 10;
        for (let step = 1; step <= kSteps; ++step) {
          const share = step / kSteps;
          const between = [here[0] + (spot[0] - here[0]) * share, here[1] + (spot[1] - here[1]) * share];
          if (threatens(lane, between, lane.deadlyLength)) cost += 3;
        }
      }
      if (cost < least) [least, best] = [cost, spot];
    }
  }
  return best;
}

/// Plays the round to its win and answers the coins that the win brought.
export async function playTrap(hand) {
  await hand.untilTappable("PlayerMove", 30000);
  const toPage = await hand.worldMap();
  const { width, height } = await hand.tree();
  const [origin, across] = await hand.askAll(["pixel 0,0", "pixel 1,0"]);
  const unit = across.x - origin.x;
  const range = [width / 2 / unit - 0.5, height / 2 / unit - 3.5];
  let [player] = await hand.fields("/Player");
  let finger = [player.world[0], player.world[1]];
  let goal = finger;
  let decided = 0;
  let moved = performance.now();
  await hand.press(toPage(finger));
  while (!(await isOver(hand))) {
    [player] = await hand.fields("/Player");
    const here = [player.world[0], player.world[1]];
    if (performance.now() - decided > kDecision) {
      goal = safestSpot(here, await lanes(hand), range);
      decided = performance.now();
    }
    const step = (kFingerSpeed * (performance.now() - moved)) / 1000;
    moved = performance.now();
    const wanted = [(goal[0] - here[0]) / 2, (goal[1] - here[1]) / 2];
    const length = Math.hypot(...wanted);
    const share = length > step ? step / length : 1;
    finger = [finger[0] + wanted[0] * share, finger[1] + wanted[1] * share];
    await hand.move(toPage(finger));
    await hand.wait(16);
  }
  await hand.release();
  return claimWin(hand);
}
