// The game itself in the browser, from build/web, beside the desktop build under playtest (tour.mjs): the consent
// window, the hub, the choices and each of the six games look as the desktop draws them at the same size, and a
// reload then comes back to the hub with the consent kept.
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { firstFrame, gameSession, phone } from "./harness.mjs";
import { Tour, kStage } from "./tour.mjs";

const session = gameSession("game");
const folder = session.folder;
// Pictures of both sides at each scene, and the page's logs, for a look when one does not match.
const kept = process.env.RQ_SHOTS;


test("consent, the hub and each game look as on the desktop, and a reload keeps the consent", async () => {
  const context = await session.chromium.newContext(phone);
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  const log = [];
  page.on("console", (message) => log.push(message.text()));
  const tour = new Tour(page, folder, kept);
  try {
    await page.goto(session.server.address);
    await firstFrame(page, 120000);
    await tour.toHub();
    await tour.throughGames();

    // Started again, the game goes to the hub with the consent kept: no window asks for it.
    await tour.restart();
    await tour.step(null, ["until scene Main Menu", "wait 4"], "hub again");
    await page.reload();
    await tour.scene("Main Menu");
    await tour.matches("hub again", kStage);
    assert.deepEqual(errors, []);
  } finally {
    if (kept) {
      writeFileSync(join(kept, "browser.log"), log.join("\n"));
      const gameLog = await page.evaluate(() => Module.readDataFile("rovat-quendle/game.log")).catch(String);
      writeFileSync(join(kept, "browser-game.log"), gameLog);
    }
    await tour.close();
    await context.close();
  }
});
