// Saves in the browser's storage: coins earned just before the tab is closed are there in the next one, and reloads
// at random moments of the start, while the game writes its saves, always come back to a whole save.
import assert from "node:assert/strict";
import { test } from "node:test";
import { firstFrame, gameSession, phone } from "./harness.mjs";
import { Tour } from "./tour.mjs";

const session = gameSession("saves");
const folder = session.folder;


const gameLog = (page) => page.evaluate(() => Module.readDataFile("rovat-quendle/game.log"));
// The coins as the game reports them, at its start and after each change.
const coins = async (page) => [...(await gameLog(page)).matchAll(/property coin="(\d+)"/g)].map((found) => Number(found[1]));

async function opened(context) {
  const page = await context.newPage();
  await page.goto(session.server.address);
  await firstFrame(page, 120000);
  return page;
}

test("coins earned just before the tab closes are kept, and random reloads keep the save whole", async () => {
  const context = await session.chromium.newContext(phone);
  let page = await opened(context);
  const tour = new Tour(page, folder);
  try {
    await tour.toHub();
    await tour.step("Coin Bonus Button", ["wait 6"], "coins");
    await page.waitForFunction(
      () => /property coin="50"/.test(Module.readDataFile("rovat-quendle/game.log")), null, { timeout: 60000 });
    await page.close();

    page = await opened(context);
    await page.waitForFunction(() => /property coin="/.test(Module.readDataFile("rovat-quendle/game.log")), null,
                               { timeout: 60000 });
    assert.deepEqual(await coins(page), [50]);

    // A seeded walk of moments, so that a failure comes again.
    let seed = 26;
    const random = () => (seed = (seed * 1103515245 + 12345) % 2 ** 31) / 2 ** 31;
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
    await page.waitForFunction(() => document.body.dataset.scene == "Main Menu", null, { timeout: 120000 });
    await page.waitForTimeout(2000);
    const log = await gameLog(page);
    assert.doesNotMatch(log, /was moved to/);
    assert.equal((await coins(page))[0], 50);
  } finally {
    await tour.close();
    await context.close();
  }
});
