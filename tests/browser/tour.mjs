// Plays the browser build beside the desktop build under playtest at the same size: each tap goes where playtest says
// the target is, and after each the page must come to look as the desktop draws that scene. The tour goes from the
// consent window to the hub and through each of the six games, opened from the hub and left again.
import assert from "node:assert/strict";
import { copyFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { phone } from "./harness.mjs";
import { difference, readPng, readPngFile } from "./picture.mjs";
import { Hand } from "./hand.mjs";
import { Reference } from "./reference.mjs";

// How far a browser's picture may be from the desktop's. Both draw with the same renderer, so what differs is
// antialiasing at the edges of shapes and letters, the browser's own scaling of its 2.625-density canvas down to
// the screenshot's pixels, and whatever moves on its own (the curtain's sway, a character's idle loop), which is
// caught at another moment. Measured on every scene here but the games: once settled, a mean of 2.2 to 6.1 out of
// 255 and 0.4% to 3.8% of pixels far apart; on the way there (a window still opening, the scene before) 27% to 85%
// far apart, or a mean over 15.
const kLike = { mean: 8, farShare: 0.06 };
// The games start with what moves or is drawn at random from the start (the foods on the table, the question), so
// only their likeness is asked: settled, a mean of 3.9 to 13 and up to 9% far apart; another scene is over 60%.
const kGame = { mean: 25, farShare: 0.3 };
// The hub's stage, between the curtains and above the floor, shows scenery chosen at random, and the two idle
// characters before it.
export const kStage = { ignored: [{ left: 40, top: 60, right: 372, bottom: 650 }] };

export const games = [
  { character: "Rovat", button: "PopupSelectRovatMiniGame.buttonRovatFeeding", levels: "Popup Pre Rovat Feeding Mode", scene: "Rovat - Feeding" },
  { character: "Rovat", button: "PopupSelectRovatMiniGame.buttonRovatCrazy", levels: "Popup Pre Rovat Crazy Mode", scene: "Rovat - Crazy" },
  { character: "Rovat", button: "PopupSelectRovatMiniGame.buttonRovatJigsaw", levels: "Popup Pre Rovat Jigsaw Mode", scene: "Rovat - Jigsaw" },
  { character: "Quendle", button: "PopupSelectQuendlesMiniGame.buttonQuendleIQ", scene: "Quendle IQ Test" },
  { character: "Quendle", button: "PopupSelectQuendlesMiniGame.buttonQuendleTrap", scene: "Quendle Trap" },
  { character: "Quendle", button: "PopupSelectQuendlesMiniGame.buttonQuendleInvaders", scene: "Quendle Invaders" },
];

export class Tour {
  /// `page` shows the game on a page of `size`; the desktop's saves and pictures go to `folder`, and with `kept` the
  /// pictures of both sides and the page's logs go there too.
  constructor(page, folder, kept, size = phone.viewport) {
    Object.assign(this, { page, folder, kept, size, saves: join(folder, "saves") });
    this.reference = new Reference(this.saves, size.width, size.height);
  }

  /// Playtest taps `target`, settles with the commands `settle` and takes the picture `name`; the page is tapped
  /// where playtest pressed. Without a target only the picture is taken.
  async step(target, settle, name) {
    const point = target && (await this.reference.where(target));
    if (target) await this.reference.run(`tap ${target}`);
    for (const command of settle) await this.reference.run(command);
    await this.reference.run(`shot ${join(this.folder, `${name}.png`)}`);
    if (point) await this.touch(point);
    return point;
  }

  /// A step that ends in the scene `scene`. The page may still have the target covered, by a window that opens at a
  /// game's start, when playtest found it free: it is tapped again until the scene comes.
  async stepToScene(target, settle, name, scene) {
    const point = await this.step(target, settle, name);
    for (let tries = 1; ; ++tries) {
      try {
        return await this.scene(scene, 5000);
      } catch (error) {
        if (tries == 10) throw error;
        await this.touch(point);
      }
    }
  }

  /// A finger held for a few frames, as a person's is: a press and a release in one frame may be taken as neither.
  async touch(point) {
    await (await this.hand()).tap(point);
  }

  /// The hand that plays on the page, through the browser's touch screen.
  async hand() {
    this.player ||= new Hand(this.page, await this.page.context().newCDPSession(this.page));
    return this.player;
  }

  scene(name, timeout = 120000) {
    return this.page.waitForFunction((wanted) => document.body.dataset.scene == wanted, name, { timeout });
  }

  /// Waits until the page shows what the desktop's picture `name` shows, but for `ignored` rectangles; fails with
  /// the closest that it came.
  async matches(name, { mean = kLike.mean, farShare = kLike.farShare, ignored = [], timeout = 30000 } = {}) {
    const wanted = readPngFile(join(this.folder, `${name}.png`));
    if (this.kept) copyFileSync(join(this.folder, `${name}.png`), join(this.kept, `desktop-${name}.png`));
    const until = Date.now() + timeout;
    let best = { mean: Infinity, farShare: Infinity };
    for (;;) {
      const shot = await this.page.screenshot({ scale: "css" });
      const apart = difference(readPng(shot), wanted, { ignored });
      if (apart.farShare < best.farShare) best = apart;
      if (this.kept) writeFileSync(join(this.kept, `browser-${name}.png`), shot);
      if (apart.mean < mean && apart.farShare < farShare) return apart;
      if (Date.now() > until) assert.fail(`${name}: the page never looked as the desktop does, at best ${JSON.stringify(best)}`);
      await this.page.waitForTimeout(250);
    }
  }

  /// From the consent window of a first visit to the hub; `atHub` runs there.
  async toHub(atHub = async () => {}) {
    await this.step(null, ["until visible PopupGDPRManager.buttonAccept", "wait 3"], "consent");
    await this.matches("consent");
    await this.step("PopupGDPRManager.buttonAccept", ["until scene Main Menu", "wait 4"], "hub");
    await this.scene("Main Menu");
    await this.matches("hub", kStage);
    await atHub();
  }

  /// Each game opened from the hub's choices and left again; `inGame` runs in each, with the game, and answers
  /// whether it has left the game for the choice of character itself.
  async throughGames(inGame = async () => {}) {
    await this.step("MainMenuManager.buttonPlay", ["wait 1.5"], "characters");
    await this.matches("characters");
    for (const game of games) {
      await this.step(`PopupSelectPlayer.buttonCharacter${game.character}`, ["wait 1.5"], `${game.character} games`);
      await this.matches(`${game.character} games`);
      if (game.levels) {
        await this.step(game.button, [`until visible ${game.levels}`, "wait 1.5"], `${game.scene} levels`);
        await this.matches(`${game.scene} levels`);
        const level = `${game.levels}/Content/Panel/Level 1`;
        await this.stepToScene(level, [`until scene ${game.scene}`, "wait 3"], game.scene, game.scene);
      } else {
        await this.stepToScene(game.button, [`until scene ${game.scene}`, "wait 3"], game.scene, game.scene);
      }
      await this.matches(game.scene, kGame);
      // Back to the choice of character, over the hub: by Back on both sides, or, where the page has played the game
      // and left it its own way, by Back on the desktop's side alone.
      const settle = ["until scene Main Menu", "wait 3"];
      if (await inGame(game)) {
        await this.reference.run("tap Button Back");
        await this.step(null, settle, `characters after ${game.scene}`);
        await this.scene("Main Menu");
      } else {
        await this.stepToScene("Button Back", settle, `characters after ${game.scene}`, "Main Menu");
      }
      await this.matches(`characters after ${game.scene}`);
    }
    await this.step("Popup Select Player/Content/Button Back", ["wait 3"], "hub after the games");
    await this.matches("hub after the games", kStage);
  }

  /// Playtest starts the game again on its saves, as the page is reloaded.
  async restart() {
    await this.reference.close();
    this.reference = new Reference(this.saves, this.size.width, this.size.height);
  }

  close() {
    return this.reference.close();
  }
}
