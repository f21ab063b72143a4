// Wins the first level of the feeding game as a person does, knowing only what is on the screen: the wish in Rovat's
// bubble and the pictures on the dishes. Each wish is met by dragging its dish to him.
import { awaitWin, coins } from "./rovat_player.mjs";

const kGiveMe = "给我 ";
const kRovat = "RovatFeedingCharacter";
const kDishes = [1, 2, 3, 4];

/// What the two counters show, as "3/5 1/5".
async function score(hand) {
  const [points, anger] = await hand.askAll(["fields Points/Label", "fields Anger/Label"]);
  return `${points.objects[0]?.text} ${anger.objects[0]?.text}`;
}

/// Milliseconds that the bubble's words must stand still: they appear a letter at a time.
const kSaid = 600;

/// The food that Rovat asks for once he has said it and can be fed; or that he is full.
async function awaitWish(hand) {
  let seen = null;
  let since = 0;
  return hand.until("a request", async () => {
    if ((await score(hand)).startsWith("5/5")) return { full: true };
    const wish = (await hand.read("Speech Bubble/Message")).trim();
    if (wish != seen) [seen, since] = [wish, performance.now()];
    const ready = wish.startsWith(kGiveMe) && performance.now() - since > kSaid && (await hand.canTap(kRovat));
    return ready && { wish: wish.slice(kGiveMe.length) };
  }, 20000);
}

/// The name of each dish's picture, as "tomato", from the first picture held on it.
async function pictures(hand) {
  const { objects } = await hand.tree();
  const names = {};
  for (const dish of kDishes) {
    const picture = objects.find((object) => object.path.includes(`/Dish ${dish}/Holder/`) &&
                                            object.components.includes("SpriteRenderer"));
    if (!picture) continue;
    const [{ components }] = await hand.fields(picture.path);
    const sprite = components.find((component) => component.class == "SpriteRenderer").fields.sprite ?? "";
    names[dish] = sprite.replace(/^.*\//, "").replace(/\.[^.]*$/, "");
  }
  return names;
}

async function pixelOf(hand, target) {
  const [object] = (await hand.fields(target)).filter((found) => found.active);
  return hand.toPage(object);
}

/// Plays the level to its win and answers the coins that the win brought.
export async function playFeeding(hand) {
  const before = await coins(hand);
  for (let request = 0; request < 20; ++request) {
    const { full, wish } = await awaitWish(hand);
    if (full) return awaitWin(hand, before);
    const picture = wish.toLowerCase().replaceAll(" ", "_");
    const shown = await pictures(hand);
    const dish = kDishes.find((candidate) => shown[candidate] == picture);
    if (!dish) throw new Error(`No dish shows ${wish}: ${JSON.stringify(shown)}`);
    const was = await score(hand);
    await hand.drag(await pixelOf(hand, `Dish ${dish}/Holder`), await pixelOf(hand, kRovat), { moves: 10, ms: 500 });
    await hand.until("his verdict", async () => (await score(hand)) != was, 5000);
  }
  throw new Error("The level never ended");
}
