// The game itself in the browser, from build/web, beside the desktop build under playtest at the same size: each
// tap goes where playtest says the target is, and each scene must come to look as the desktop draws it: the consent
// window, the hub, the choices, and each of the six games opened from the hub and left again. Then a reload comes
// back to the hub with the consent kept.
import assert from "node:assert/strict";
import { copyFileSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { browser, firstFrame, phone, root, serve } from "./harness.mjs";
import { difference, readPng, readPngFile } from "./picture.mjs";
import { Reference } from "./reference.mjs";

const { width, height } = phone.viewport;
const folder = mkdtempSync(join(tmpdir(), "rq-game-"));
// Pictures of the browser's last try at each scene, for a look when one does not match.
const kept = process.env.RQ_SHOTS;

// How far a browser's picture may be from the desktop's. Both draw with the same renderer, so what differs is
// antialiasing at the edges of shapes and letters, the browser's own scaling of its 2.625-density canvas down to
// the screenshot's pixels, and whatever moves on its own (the curtain's sway, a character's idle loop), which is
// caught at another moment. Measured on the consent window and the hub: a mean of 2 to 4 out of 255 and up to 2% of
// pixels far apart; a scene that is not the one wanted is over 20% apart.
const kMean = 8;
const kFarShare = 0.06;
// The games start with what moves or is drawn at random from the start (the foods on the table, the question), so
// only their likeness is asked.
const kGame = { mean: 25, farShare: 0.3 };
// The hub's stage, between the curtains and above the floor, shows scenery chosen at random, and the two idle
// characters before it.
const kStage = { ignored: [{ left: 40, top: 60, right: 372, bottom: 650 }] };

const scene = (page, name, timeout = 120000) =>
  page.waitForFunction((wanted) => document.body.dataset.scene == wanted, name, { timeout });

/// Waits until the page shows what the desktop's picture `name` shows, but for `ignored` rectangles; fails with the
/// closest that it came.
async function matches(page, name, { mean = kMean, farShare = kFarShare, ignored = [], timeout = 30000 } = {}) {
  const wanted = readPngFile(join(folder, `${name}.png`));
  if (kept) copyFileSync(join(folder, `${name}.png`), join(kept, `desktop-${name}.png`));
  const until = Date.now() + timeout;
  let best = { mean: Infinity, farShare: Infinity };
  for (;;) {
    const shot = await page.screenshot({ scale: "css" });
    const apart = difference(readPng(shot), wanted, { ignored });
    if (apart.farShare < best.farShare) best = apart;
    if (process.env.RQ_TRACE) console.error(name, apart);
    if (kept) writeFileSync(join(kept, `browser-${name}.png`), shot);
    if (apart.mean < mean && apart.farShare < farShare) return apart;
    if (Date.now() > until) assert.fail(`${name}: the page never looked as the desktop does, at best ${JSON.stringify(best)}`);
    await page.waitForTimeout(250);
  }
}

let chromium;
let server;
before(async () => {
  chromium = await browser();
  server = await serve(join(root, "build", "web"));
});
after(async () => {
  await chromium.close();
  server.stop();
  rmSync(folder, { recursive: true, force: true });
});

const games = [
  { character: "Rovat", button: "PopupSelectRovatMiniGame.buttonRovatFeeding", levels: "Popup Pre Rovat Feeding Mode", scene: "Rovat - Feeding" },
  { character: "Rovat", button: "PopupSelectRovatMiniGame.buttonRovatCrazy", levels: "Popup Pre Rovat Crazy Mode", scene: "Rovat - Crazy" },
  { character: "Rovat", button: "PopupSelectRovatMiniGame.buttonRovatJigsaw", levels: "Popup Pre Rovat Jigsaw Mode", scene: "Rovat - Jigsaw" },
  { character: "Quendle", button: "PopupSelectQuendlesMiniGame.buttonQuendleIQ", scene: "Quendle IQ Test" },
  { character: "Quendle", button: "PopupSelectQuendlesMiniGame.buttonQuendleTrap", scene: "Quendle Trap" },
  { character: "Quendle", button: "PopupSelectQuendlesMiniGame.buttonQuendleInvaders", scene: "Quendle Invaders" },
];

test("consent, the hub and each game's first scene look as on the desktop, and a reload keeps the consent", async () => {
  const context = await chromium.newContext(phone);
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  const log = [];
  page.on("console", (message) => log.push(message.text()));
  const saves = join(folder, "saves");
  let reference = new Reference(saves, width, height);
  // Both sides do the same: playtest settles and takes its picture, the page is tapped where playtest pressed.
  const step = async (target, settle, name) => {
    const point = target && (await reference.where(target));
    if (target) await reference.run(`tap ${target}`);
    for (const command of settle) await reference.run(command);
    await reference.run(`shot ${join(folder, `${name}.png`)}`);
    if (point) await touch(point);
    if (process.env.RQ_TRACE) console.error(target, point);
  };
  // A finger held for a few frames, as a person's is: a press and a release in one frame may be taken as neither.
  const touchscreen = await context.newCDPSession(page);
  const touch = async ({ x, y }) => {
    await touchscreen.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
    await page.waitForTimeout(100);
    await touchscreen.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  };
  try {
    await page.goto(server.address);
    await firstFrame(page, 120000);
    await step(null, ["until visible PopupGDPRManager.buttonAccept", "wait 3"], "consent");
    await matches(page, "consent");
    await step("PopupGDPRManager.buttonAccept", ["until scene Main Menu", "wait 4"], "hub");
    await scene(page, "Main Menu");
    await matches(page, "hub", kStage);

    await step("MainMenuManager.buttonPlay", ["wait 1.5"], "characters");
    await matches(page, "characters");
    for (const game of games) {
      await step(`PopupSelectPlayer.buttonCharacter${game.character}`, ["wait 1.5"], `${game.character} games`);
      await matches(page, `${game.character} games`);
      if (game.levels) {
        await step(game.button, [`until visible ${game.levels}`, "wait 1.5"], `${game.scene} levels`);
        await matches(page, `${game.scene} levels`);
        await step(`${game.levels}/Content/Panel/Level 1`, [`until scene ${game.scene}`, "wait 3"], game.scene);
      } else {
        await step(game.button, [`until scene ${game.scene}`, "wait 3"], game.scene);
      }
      await scene(page, game.scene);
      await matches(page, game.scene, kGame);
      // Back to the choice of character, over the hub.
      await step("Button Back", ["until scene Main Menu", "wait 3"], `characters after ${game.scene}`);
      await scene(page, "Main Menu");
      await matches(page, `characters after ${game.scene}`);
    }

    // Started again, the game goes to the hub with the consent kept: no window asks for it.
    await reference.close();
    reference = new Reference(saves, width, height);
    await step(null, ["until scene Main Menu", "wait 4"], "hub again");
    await page.reload();
    await scene(page, "Main Menu");
    await matches(page, "hub again", kStage);
    assert.deepEqual(errors, []);
  } finally {
    if (kept) {
      writeFileSync(join(kept, "browser.log"), log.join("\n"));
      const gameLog = await page.evaluate(() => Module.readDataFile("rovat-quendle/game.log")).catch(String);
      writeFileSync(join(kept, "browser-game.log"), gameLog);
      await page.screenshot({ path: join(kept, "browser-last.png"), scale: "css" });
    }
    await reference.close();
    await context.close();
  }
});
