// The game itself in the browser, from build/web, beside the desktop build under playtest (tour.mjs): the consent
// window, the hub, the choices and each of the six games look as the desktop draws them at the same size; one round of
// each game is won on the page with taps and drags alone; and a reload then comes back to the hub with the consent,
// the coins and the levels kept.
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { playCrazy } from "./crazy_player.mjs";
import { playFeeding } from "./feeding_player.mjs";
import { firstFrame, gameSession, phone } from "./harness.mjs";
import { playInvaders } from "./invaders_player.mjs";
import { playIq } from "./iq_player.mjs";
import { playJigsaw } from "./jigsaw_player.mjs";
import * as quendle from "./quendle_player.mjs";
import * as rovat from "./rovat_player.mjs";
import { Tour, kStage } from "./tour.mjs";
import { playTrap } from "./trap_player.mjs";

const session = gameSession("game");
const folder = session.folder;
// Pictures of both sides at each scene, and the page's logs, for a look when one does not match.
const kept = process.env.RQ_SHOTS;

/// Each game's player, the coins that its first win pays, and its way out.
const players = {
  "Rovat - Feeding": { play: playFeeding, pays: 50, leave: rovat.leaveWon },
  "Rovat - Crazy": { play: playCrazy, pays: 10, leave: rovat.leaveWon },
  "Rovat - Jigsaw": { play: playJigsaw, pays: 10, leave: rovat.leaveWon },
  "Quendle IQ Test": { play: playIq, pays: 100, leave: quendle.leaveWon },
  "Quendle Trap": { play: playTrap, pays: 100, leave: quendle.leaveWon },
  "Quendle Invaders": { play: playInvaders, pays: 150, leave: quendle.leaveWon },
};

/// The coins that the hub's counter shows, once it shows them.
async function hubCoins(hand) {
  await hand.untilTappable("MainMenuManager.buttonPlay");
  return Number(await hand.read("Coin Counter/Amount"));
}

/// Whether each of Rovat's level windows shows its second level open and its third locked.
async function rovatLevels(hand) {
  const open = {};
  // Each window is let open fully before its button is pressed.
  const settled = () => hand.wait(1500);
  await hand.tap("MainMenuManager.buttonPlay");
  await settled();
  await hand.tap("PopupSelectPlayer.buttonCharacterRovat");
  for (const mode of ["Feeding", "Crazy", "Jigsaw"]) {
    const choice = `PopupSelectRovatMiniGame.buttonRovat${mode}`;
    await hand.untilTappable(choice);
    await settled();
    await hand.tap(choice);
    const window = `Popup Pre Rovat ${mode} Mode`;
    await hand.untilTappable(`${window}/Content/Panel/Level 1`);
    await settled();
    const locks = await Promise.all([2, 3].map(async (level) => {
      const [button] = await hand.fields(`${window}/Content/Panel/Level ${level}`);
      const mark = button.components.find((component) => component.class == "ButtonMiniGameLevel").fields.lockMark;
      return (await hand.fields(mark))[0].active;
    }));
    open[mode] = { second: !locks[0], third: !locks[1] };
    await hand.tap(`${window}/Content/Button Back`);
  }
  return open;
}

test("consent, the hub and each game look as on the desktop, each is won, and a reload keeps it all", async () => {
  const context = await session.chromium.newContext(phone);
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  const log = [];
  page.on("console", (message) => log.push(message.text()));
  const tour = new Tour(page, folder, kept);
  const hand = await tour.hand();
  try {
    await page.goto(session.server.address);
    await firstFrame(page, 120000);
    let coins;
    await tour.toHub(async () => (coins = await hubCoins(hand)));
    const paid = {};
    await tour.throughGames(async (game) => {
      const player = players[game.scene];
      const started = Date.now();
      paid[game.scene] = await player.play(hand);
      if (kept) log.push(`${game.scene} won in ${(Date.now() - started) / 1000} s`);
      await player.leave(hand);
      return true;
    });
    assert.deepEqual(paid, Object.fromEntries(Object.entries(players).map(([scene, { pays }]) => [scene, pays])));
    coins += Object.values(paid).reduce((sum, more) => sum + more, 0);
    assert.equal(await hubCoins(hand), coins);

    // Started again, the game goes to the hub with the consent kept: no window asks for it.
    await tour.restart();
    await tour.step(null, ["until scene Main Menu", "wait 4"], "hub again");
    await page.reload();
    await tour.scene("Main Menu");
    await tour.matches("hub again", kStage);
    assert.equal(await hubCoins(hand), coins);
    const open = { second: true, third: false };
    assert.deepEqual(await rovatLevels(hand), { Feeding: open, Crazy: open, Jigsaw: open });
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
