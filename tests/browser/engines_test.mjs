// The same site in the two engines beside Chromium, WebKit (as Safari on a phone) and Firefox, from Debian's own
// packages: it starts cross-origin isolated with its threads running, the consent window and the hub look as the
// desktop draws them at the page's size, the bonus pays, the feeding game is won by dragging its dishes, and a reload
// comes back to the hub with the coins kept. And where a browser gives no shared memory, the page says so.
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { EngineTour } from "./engine_page.mjs";
import { playFeeding } from "./feeding_player.mjs";
import { firefox } from "./firefox_driver.mjs";
import { firstFrame, phone, root, serve } from "./harness.mjs";
import { leaveWon } from "./rovat_player.mjs";
import { kStage } from "./tour.mjs";
import { webkit } from "./webkit_driver.mjs";

// The site from build/web, and a folder for the desktop's saves and pictures.
const session = { folder: mkdtempSync(join(tmpdir(), "rq-engines-")) };
before(async () => {
  session.server = await serve(join(root, "build", "web"));
});
after(() => {
  session.server.stop();
  rmSync(session.folder, { recursive: true, force: true });
});
const kept = process.env.RQ_SHOTS;

const kBonus = 50;
const kFeedingWin = 50;
// The feeding game draws its foods at random: only its likeness is asked, as the tour asks of each game.
const kGame = { mean: 25, farShare: 0.3 };

/// The hub's stage, which shows scenery chosen at random, on a page of `size`: as wide a share of the page as on the
/// phone's, and as high.
function stageOn({ width }) {
  const across = (x) => (x * width) / phone.viewport.width;
  return { ignored: kStage.ignored.map((box) => ({ ...box, left: across(box.left), right: across(box.right) })) };
}

const holdings = (page) => page.evaluate(() => Module.holdings());

async function coinsChanged(page, before) {
  await page.waitForFunction((before) => Module.holdings().coin != before, before, { timeout: 60000 });
  return (await holdings(page)).coin;
}

for (const [engine, launch] of [["WebKit", webkit], ["Firefox", firefox]]) {
  test(`${engine}: the game starts, looks as on the desktop, plays by hand and keeps its coins`, async (t) => {
    const page = await launch(phone.viewport);
    t.diagnostic(`${page.version}, a page of ${page.viewport.width}x${page.viewport.height}, played by ${page.input}`);
    const folder = join(session.folder, engine);
    mkdirSync(folder);
    const shots = kept && join(kept, engine);
    if (shots) mkdirSync(shots, { recursive: true });
    const tour = new EngineTour(page, folder, shots, page.viewport);
    const hand = await tour.hand();
    const likeness = [];
    const matches = async (name, limits) => likeness.push([name, await tour.matches(name, limits)]);
    try {
      await page.goto(session.server.address);
      t.diagnostic(`first frame at ${Math.round(await firstFrame(page, 120000))} ms`);
      const start = await page.evaluate(() => ({ isolated: crossOriginIsolated, threads: PThread.runningWorkers.length }));
      assert.ok(start.isolated, "the page is cross-origin isolated");
      assert.ok(start.threads > 0, "the game's threads run");

      await tour.step(null, ["until visible PopupGDPRManager.buttonAccept", "wait 3"], "consent");
      await matches("consent");
      await tour.step("PopupGDPRManager.buttonAccept", ["until scene Main Menu", "wait 4"], "hub");
      await tour.scene("Main Menu");
      await matches("hub", stageOn(page.viewport));

      const before = (await holdings(page)).coin;
      await tour.step("Coin Bonus Button", ["wait 6"], "bonus");
      assert.equal(await coinsChanged(page, before), before + kBonus);

      await tour.step("MainMenuManager.buttonPlay", ["wait 1.5"], "characters");
      await matches("characters");
      await tour.step("PopupSelectPlayer.buttonCharacterRovat", ["wait 1.5"], "Rovat games");
      const levels = "Popup Pre Rovat Feeding Mode";
      await tour.step("PopupSelectRovatMiniGame.buttonRovatFeeding", [`until visible ${levels}`, "wait 1.5"], "levels");
      await matches("levels");
      await tour.stepToScene(`${levels}/Content/Panel/Level 1`, ["until scene Rovat - Feeding", "wait 3"], "feeding",
                             "Rovat - Feeding");
      await matches("feeding", kGame);
      assert.equal(await playFeeding(hand), kFeedingWin);
      await leaveWon(hand);
      const earned = before + kBonus + kFeedingWin;
      assert.equal((await holdings(page)).coin, earned);

      await page.reload();
      await firstFrame(page, 120000);
      await tour.scene("Main Menu");
      await hand.untilTappable("MainMenuManager.buttonPlay");
      assert.equal(Number(await hand.read("Coin Counter/Amount")), earned);
      assert.equal((await holdings(page)).coin, earned);
    } finally {
      for (const [name, { mean, farShare }] of likeness) {
        t.diagnostic(`${name}: a mean of ${mean.toFixed(1)} and ${(farShare * 100).toFixed(1)}% far apart`);
      }
      await tour.close();
      await page.close();
    }
  });
}

test("WebKit without shared memory: the page says that the game cannot run, instead of loading for ever", async () => {
  const page = await webkit(phone.viewport, { threads: false });
  try {
    await page.goto(session.server.address);
    assert.equal(await page.evaluate(() => typeof SharedArrayBuffer), "undefined");
    const said = await page.waitForFunction(() => document.getElementById("status").textContent, null, { timeout: 30000 });
    assert.match(said, /shared memory/);
  } finally {
    await page.close();
  }
});
