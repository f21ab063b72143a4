// Wins the first invaders round with good aim: the knife is drawn back from the launcher towards whatever is nearest
// to the brain, held a moment while the aim is taken again, and let go, about once a second.
import { claimWin, isOver } from "./quendle_player.mjs";

/// World units from the launcher to the finger while aiming.
const kReach = 3.3;

/// The invader nearest to the launcher, as a point of the world; none while there is none.
async function nearest(hand, launcher) {
  const [enemies, bosses] = await hand.askAll(["fields QuendleEnemy", "fields QuendleBoss"]);
  const seen = [...enemies.objects, ...bosses.objects].filter((enemy) => enemy.active && enemy.y > 0);
  const distance = ({ world }) => Math.hypot(world[0] - launcher[0], world[1] - launcher[1]);
  return seen.sort((one, other) => distance(one) - distance(other))[0]?.world;
}

/// The point of the page where the finger aims at `prey` from the launcher.
function finger(toPage, launcher, prey) {
  const angle = Math.atan2(prey[1] - launcher[1], prey[0] - launcher[0]);
  return toPage([launcher[0] + kReach * Math.cos(angle), launcher[1] + Math.max(kReach * Math.sin(angle), 0.1)]);
}

/// Plays the round to its win and answers the coins that the win brought.
export async function playInvaders(hand) {
  const wave = () => hand.read("QuendleInvadersManager.waveText");
  await hand.until("the first wave", async () => (await wave()).startsWith("波1/"), 30000);
  const toPage = await hand.worldMap();
  const [{ world: launcher }] = await hand.fields("KnifePick");
  const until = Date.now() + 600000;
  while (!(await isOver(hand))) {
    if (Date.now() > until) throw new Error("The round never ended");
    const prey = await nearest(hand, launcher);
    if (!prey) {
      await hand.wait(100);
      continue;
    }
    await hand.press(finger(toPage, launcher, prey));
    await hand.wait(250);
    const again = (await nearest(hand, launcher)) ?? prey;
    await hand.move(finger(toPage, launcher, again));
    await hand.wait(50);
    await hand.release();
    await hand.wait(600);
  }
  return claimWin(hand, 10000);
}
