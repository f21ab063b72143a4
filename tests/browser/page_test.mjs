// The page around the running game: the sound starts on the first tap, Terms and Privacy open in tabs of their own, a
// hidden page pauses the game and a shown one resumes it, a rotation or a resize keeps the game, sharp in the safe area,
// a mouse drives it, and vibrations reach navigator.vibrate. The tests go one after another in one page, from the
// consent window to the IQ Test.
import assert from "node:assert/strict";
import { test } from "node:test";
import { firstFrame, gameSession, phone } from "./harness.mjs";
import { difference, readPng } from "./picture.mjs";
import { Tour, kStage } from "./tour.mjs";

const session = gameSession("page");
let context;
let page;
let tour;

// Headless Chromium never hides a page: it is told as a browser tells it, by its visibility and the event.
const setHidden = (hidden) =>
  page.evaluate((hidden) => {
    Object.defineProperty(document, "hidden", { value: hidden, configurable: true });
    Object.defineProperty(document, "visibilityState", { value: hidden ? "hidden" : "visible", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);

// How far the page's picture moves in a second.
async function motion() {
  const first = readPng(await page.screenshot({ scale: "css" }));
  await page.waitForTimeout(1000);
  return difference(first, readPng(await page.screenshot({ scale: "css" }))).mean;
}

// The canvas's place in the page, its backing store, and what the game holds and shows.
const look = () =>
  page.evaluate(() => {
    const canvas = document.getElementById("canvas");
    const { left, top, width, height } = canvas.getBoundingClientRect();
    return { left, top, width, height, ratio: devicePixelRatio, pixels: [canvas.width, canvas.height],
             scene: document.body.dataset.scene, holdings: Module.holdings(),
             starts: performance.getEntriesByName("first frame").length };
  });

test("the page around the game", async (t) => {
  context = await session.chromium.newContext(phone);
  // Before the game starts, every vibration that it asks of the page is noted.
  await context.addInitScript(() => {
    window.vibrations = [];
    Navigator.prototype.vibrate = (pattern) => window.vibrations.push(pattern) > 0;
  });
  page = await context.newPage();
  await page.goto(session.server.address);
  await firstFrame(page, 120000);
  tour = new Tour(page, session.folder);
  try {
    await tour.step(null, ["until visible PopupGDPRManager.buttonAccept", "wait 3"], "consent");
    await tour.matches("consent");
    await t.test("the sound starts on the first tap", async () => {
      // Headless Chromium lets any page make sound: it is held back here as a phone's browser holds it.
      const sound = () => page.evaluate(() => Module.SDL2.audioContext.state);
      await page.evaluate(() => Module.SDL2.audioContext.suspend());
      assert.equal(await sound(), "suspended");
      await tour.touch({ x: 4, y: 4 });
      await page.waitForFunction(() => Module.SDL2.audioContext.state == "running", null, { timeout: 5000 });
    });

    await t.test("Terms and Privacy each open the site's page in a new tab, which has no hold on the game's", async () => {
      for (const [button, name] of [["buttonTermOfService", "terms"], ["buttonPrivacyPolicy", "privacy"]]) {
        const where = await tour.reference.where(`PopupGDPRManager.${button}`);
        const [tab] = await Promise.all([context.waitForEvent("page", { timeout: 30000 }), tour.touch(where)]);
        await tab.waitForLoadState();
        assert.equal(tab.url(), `${session.server.address}pages/${name}.html`);
        assert.equal((await tab.request.get(tab.url())).status(), 200);
        assert.equal(await tab.evaluate(() => window.opener), null);
        await tab.close();
      }
      assert.equal((await look()).starts, 1, "the game's page stayed");
    });

    await t.test("a hidden page pauses the game, and a shown one plays on", async () => {
      assert.ok((await motion()) > 0, "the consent window's theatre moves");
      await setHidden(true);
      await page.waitForTimeout(300);
      assert.equal(await motion(), 0);
      await setHidden(false);
      assert.ok((await motion()) > 0);
      const log = await page.evaluate(() => Module.readDataFile("rovat-quendle/game.log"));
      assert.match(log, /The page is hidden[^]*The page is shown/);
    });

    await t.test("a rotation and a resize keep the game, drawn sharp at the page's pixel ratio in the safe area", async () => {
      const before = await look();
      const devtools = await context.newCDPSession(page);
      const none = { top: 0, right: 0, bottom: 0, left: 0 };
      const shapes = [
        { width: 915, height: 412, insets: { ...none, right: 40, bottom: 20, left: 40 } },
        { width: 600, height: 700, insets: { ...none, top: 30 } },
        { ...phone.viewport, insets: none },
      ];
      for (const { width, height, insets } of shapes) {
        // The notch and the corners move with the screen's turn, which the page learns of as it is resized.
        await devtools.send("Emulation.setSafeAreaInsetsOverride", { insets });
        await page.setViewportSize({ width, height });
        await page.waitForTimeout(1000);
        const now = await look();
        const inside = [insets.left, insets.top, width - insets.left - insets.right, height - insets.top - insets.bottom];
        assert.deepEqual([now.left, now.top, now.width, now.height], inside);
        assert.deepEqual(now.pixels, [Math.floor(inside[2] * now.ratio), Math.floor(inside[3] * now.ratio)]);
        assert.deepEqual([now.scene, now.holdings, now.starts], [before.scene, before.holdings, 1]);
      }
      await tour.matches("consent");
    });

    await t.test("a mouse drives the game as a finger does", async () => {
      const accept = await tour.reference.where("PopupGDPRManager.buttonAccept");
      await tour.step(null, ["tap PopupGDPRManager.buttonAccept", "until scene Main Menu", "wait 4"], "hub");
      await page.mouse.click(accept.x, accept.y, { delay: 100 });
      await tour.scene("Main Menu");
      await tour.matches("hub", kStage);
    });

    await t.test("a wrong answer's vibration reaches navigator.vibrate", async () => {
      assert.deepEqual(await page.evaluate(() => window.vibrations), []);
      await tour.step("MainMenuManager.buttonPlay", ["wait 1.5"], "characters");
      await tour.matches("characters");
      await tour.step("PopupSelectPlayer.buttonCharacterQuendle", ["wait 1.5"], "Quendle games");
      await tour.matches("Quendle games");
      await tour.stepToScene("PopupSelectQuendlesMiniGame.buttonQuendleIQ", ["until scene Quendle IQ Test", "wait 3"],
                             "IQ Test", "Quendle IQ Test");
      // Left unanswered, the question runs out of time, as a wrong answer.
      await page.waitForFunction(() => window.vibrations.length > 0, null, { timeout: 60000 });
      assert.deepEqual(await page.evaluate(() => window.vibrations), [25]);
    });
  } finally {
    await tour.close();
    await context.close();
  }
});
