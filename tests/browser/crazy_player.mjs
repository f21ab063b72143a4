// Wins the first level of the crazy game: each pill is shot from the slingshot, pulled back against where Rovat will
// be when it gets there, as a good player aims ahead of his walk. Everything is seen and done in the page's own time.
import { awaitWin, coins, kWinNext } from "./rovat_player.mjs";

/// World units a second, as the game shoots.
const kPillSpeed = 8;

async function placeOf(hand, target) {
  const [object] = await hand.fields(target);
  return object.world;
}

async function isLoaded(hand) {
  const [pill] = await hand.fields("Bullet Holder/Bullet");
  return pill?.active;
}

/// Plays the level to its win and answers the coins that the win brought.
export async function playCrazy(hand) {
  const before = await coins(hand);
  await hand.untilTappable("Button Add Bullet By Ads", 30000);
  const toPage = await hand.worldMap();
  const barrel = await placeOf(hand, "Slingshot/Barrel");
  // From a look at Rovat to the pill's release: the hand's own lag, measured at each shot.
  let lag = 0.2;
  for (let shot = 0; shot < 40 && !(await hand.canTap(kWinNext)); ++shot) {
    await hand.until("the reload", async () => (await isLoaded(hand)) || (await hand.canTap(kWinNext)), 10000);
    if (await hand.canTap(kWinNext)) break;
    const first = await placeOf(hand, "/Boss");
    const seen = performance.now();
    await hand.wait(150);
    const second = await placeOf(hand, "/Boss");
    const glance = (performance.now() - seen) / 1000;
    const looked = performance.now();
    const velocity = [(second[0] - first[0]) / glance, (second[1] - first[1]) / glance];
    const toBoss = [second[0] - barrel[0], second[1] - barrel[1]];
    const ahead = Math.hypot(...toBoss) / kPillSpeed + lag;
    const aim = [toBoss[0] + velocity[0] * ahead, toBoss[1] + velocity[1] * ahead];
    const length = Math.hypot(...aim);
    await hand.press(toPage([barrel[0], barrel[1] - 0.5]));
    await hand.wait(50);
    await hand.move(toPage([barrel[0] - aim[0] / length, barrel[1] - aim[1] / length]));
    await hand.wait(50);
    await hand.release();
    lag = (performance.now() - looked) / 1000;
  }
  return awaitWin(hand, before);
}
