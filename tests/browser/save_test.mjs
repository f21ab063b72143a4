// Saves in the browser's storage, as whole as the desktop's: the tab is closed or reloaded at seeded moments while the
// player buys flashlights, and each time the next start finds a state that the game had, with its history whole;
// then at seeded moments of the start. A bonus or a purchase that the game has shown before the tab closes is kept.
import assert from "node:assert/strict";
import { test } from "node:test";
import { firstFrame, gameSession, phone } from "./harness.mjs";
import { Tour, kStage } from "./tour.mjs";

const session = gameSession("saves");

const kItem = "flashlight";
// The feeding game draws its foods at random, around the shop's window too: only its likeness is asked, as the tour
// asks of each game.
const kGame = { mean: 25, farShare: 0.3 };
const kBonus = 50;

// What the player holds, between two frames of the game (see Module.holdings).
const holdings = (page) => page.evaluate(() => Module.holdings());
const held = ({ coin, items }) => `${coin} ${items[kItem].amount}`;

async function opened(context) {
  const page = await context.newPage();
  await page.goto(session.server.address);
  await firstFrame(page, 120000);
  return page;
}

// Once the game has loaded its saves and shows the hub, which leaves them as they were loaded. No file was found
// damaged, and so none was set aside.
async function loaded(page) {
  await page.waitForFunction(() => document.body.dataset.scene == "Main Menu", null, { timeout: 120000 });
  const log = await page.evaluate(() => Module.readDataFile("rovat-quendle/game.log"));
  assert.doesNotMatch(log, /was moved to/);
  return holdings(page);
}

// Waits until the game shows a change of what the player holds from `before`, and answers it; or null, in `timeout`.
async function changed(page, before, timeout) {
  for (const until = Date.now() + timeout; Date.now() < until; await page.waitForTimeout(20)) {
    const now = await holdings(page);
    if (held(now) != held(before)) return now;
  }
  return null;
}

// What a start may find, whatever the moment of the close before it: every state of the session before, and the one
// of a purchase tapped but not yet shown. Only coins and flashlights change hands, so the history's totals follow.
function assertWhole(found, states) {
  const { coin, plus_coin: plus, minus_coin: minus, items } = found;
  const { amount, price } = items[kItem];
  assert.equal(coin + price * amount, plus, `${coin} coins and ${amount} at ${price} make what was earned`);
  assert.equal(coin, plus - minus, "the history's totals make the balance");
  assert.ok(states.has(held(found)), `${held(found)} is a state of the session before: ${[...states].join(", ")}`);
}

// From the hub to the shop of the feeding game's first level, each step once the page shows what the desktop does.
async function toShop(tour) {
  await tour.step(null, ["until scene Main Menu", "wait 4"], "hub");
  await tour.matches("hub", kStage);
  await tour.step("MainMenuManager.buttonPlay", ["wait 1.5"], "characters");
  await tour.matches("characters");
  await tour.step("PopupSelectPlayer.buttonCharacterRovat", ["wait 1.5"], "Rovat games");
  await tour.matches("Rovat games");
  const levels = "Popup Pre Rovat Feeding Mode";
  await tour.step("PopupSelectRovatMiniGame.buttonRovatFeeding", [`until visible ${levels}`, "wait 1.5"], "levels");
  await tour.matches("levels");
  await tour.stepToScene(`${levels}/Content/Panel/Level 1`, ["until scene Rovat - Feeding", "wait 3"], "feeding",
                         "Rovat - Feeding");
  await tour.matches("feeding", kGame);
  await tour.step("Button Shop", ["wait 1"], "shop");
  await tour.matches("shop", kGame);
  return tour.reference.where("Offer/Button Buy");
}

test("a bonus or purchase shown before the tab closes is kept, and random closes and reloads keep the save whole", async () => {
  const context = await session.chromium.newContext(phone);
  let page = await opened(context);
  let tour = new Tour(page, session.folder);
  try {
    await tour.toHub();
    for (let bonus = 1; bonus <= 2; ++bonus) {
      const before = await holdings(page);
      await tour.step("Coin Bonus Button", ["wait 6"], "coins");
      assert.ok(await changed(page, before, 60000), "the bonus came");
    }
    await page.close();
    page = await opened(context);
    let start = await loaded(page);
    assert.equal(start.coin, 2 * kBonus);
    assert.equal(start.plus_coin, 2 * kBonus);

    // A seeded walk of moments, so that a failure comes again.
    let seed = 26;
    const random = () => (seed = (seed * 1103515245 + 12345) % 2 ** 31) / 2 ** 31;
    const { price } = start.items[kItem];
    let kept = 0;
    for (let round = 0; round < 12 && start.coin >= price; ++round) {
      await tour.close();
      tour = new Tour(page, session.folder);
      const buy = await toShop(tour);

      // Each tap makes at most one purchase, so a state of this session is the start's with some of them made.
      const states = new Set([held(start)]);
      const bought = (count) => `${start.coin - count * price} ${start.items[kItem].amount + count}`;
      // Every third round closes the tab as soon as the game shows the purchase; the others at any moment.
      const rightAfter = round % 3 == 0;
      let shown = null;
      const tapping = rightAfter ? 1 : 1 + Math.floor(random() * 2);
      for (let taps = 1; taps <= tapping; ++taps) {
        await tour.touch(buy);
        states.add(bought(taps));
        if (rightAfter) shown = await changed(page, start, 5000);
        else await page.waitForTimeout(random() * 700);
      }
      if (rightAfter) assert.ok(shown, "the purchase came");

      if (random() < 0.5) {
        await page.close();
        page = await opened(context);
      } else {
        await page.reload();
        await firstFrame(page, 120000);
      }
      const found = await loaded(page);
      assertWhole(found, rightAfter ? new Set([held(shown)]) : states);
      kept += found.items[kItem].amount - start.items[kItem].amount;
      start = found;
    }
    assert.ok(kept >= 4, `${kept} purchases were kept`);

    // Reloads and closes at any moment of the start, while the game writes what a start writes, change nothing.
    for (let reload = 0; reload < 8; ++reload) {
      await page.waitForTimeout(random() * 4000);
      if (reload % 2) {
        await page.close();
        page = await opened(context);
      } else {
        await page.reload();
        await firstFrame(page, 120000);
      }
    }
    assert.equal(held(await loaded(page)), held(start));
  } finally {
    await tour.close();
    await context.close();
  }
});
