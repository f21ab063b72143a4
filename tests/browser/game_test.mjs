// The game itself in the browser, from build/web: the consent window, the hub, and the consent kept over a reload.
// Places to tap come from playtest's `tree` at the same window size (412 x 915 CSS pixels).
import assert from "node:assert/strict";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { browser, firstFrame, phone, root, serve } from "./harness.mjs";

const kAccept = { x: 206, y: 511 };

const scene = (page, name, timeout = 120000) =>
  page.waitForFunction((wanted) => document.body.dataset.scene == wanted, name, { timeout });

let chromium;
let server;
before(async () => {
  chromium = await browser();
  server = await serve(join(root, "build", "web"));
});
after(async () => {
  await chromium.close();
  server.stop();
});

test("the consent taken, the hub comes, and after a reload it comes again without asking", async () => {
  const context = await chromium.newContext(phone);
  try {
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (error) => errors.push(String(error)));
    await page.goto(server.address);
    await firstFrame(page, 120000);
    await scene(page, "Boot");
    await page.waitForTimeout(3000);  // The consent window opens with an animation.
    await page.touchscreen.tap(kAccept.x, kAccept.y);
    await scene(page, "Main Menu");
    await page.screenshot({ path: join(root, "build", "web-hub.png") });

    await page.reload();
    await firstFrame(page, 120000);
    await scene(page, "Main Menu");
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});
