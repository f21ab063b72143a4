// What the drivers of WebKit and Firefox share: a screen of their own, and a page that answers as much of the page of
// the Chromium tests (evaluate, waitForFunction, screenshot) as the tour and the hand use, with a finger added.
import { spawn } from "node:child_process";
import { Hand } from "./hand.mjs";
import { Tour } from "./tour.mjs";

/// An X server of `width` x `height` that picks a free display number itself; resolves to { display, stop }.
export async function virtualScreen(width, height) {
  const server = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", `${width}x${height}x24`, "-nolisten", "tcp"],
                       { stdio: ["ignore", "ignore", "ignore", "pipe"] });
  const display = await new Promise((resolve, reject) => {
    server.once("exit", (code) => reject(new Error(`Xvfb ended with ${code}`)));
    server.stdio[3].once("data", (data) => resolve(`:${String(data).trim()}`));
  });
  return { display, stop: () => server.kill() };
}

/// A page driven by some protocol: a driver supplies `run(source, arg)`, `shoot()`, `open(url)`, `refresh()` and the
/// finger's `touch(kind, point)`, with kind "down", "move" or "up" (which lifts it where it is), and says in `input`
/// whether the page gets the finger as "touch" or "mouse" events.
export class EnginePage {
  /// `fn(arg)` run in the page; resolves to its JSON-like result.
  evaluate(fn, arg) {
    return this.run(`return (${fn})(arguments[0]);`, arg ?? null);
  }

  /// Resolves once `fn(arg)` is truthy in the page, polling; fails after `timeout` milliseconds.
  async waitForFunction(fn, arg, { timeout = 30000 } = {}) {
    const until = Date.now() + timeout;
    for (;;) {
      const value = await this.evaluate(fn, arg);
      if (value) return value;
      if (Date.now() > until) throw new Error(`Waited ${timeout / 1000} s for ${fn}`);
      await this.waitForTimeout(100);
    }
  }

  waitForTimeout(ms) {
    return new Promise((resolve) => setTimeout(resolve, ms));
  }

  /// The page's picture as PNG bytes, one pixel a CSS pixel: the drivers keep the page at a density of 1.
  async screenshot() {
    return this.shoot();
  }

  goto(url) {
    return this.open(url);
  }

  reload() {
    return this.refresh();
  }
}

/// A hand whose finger is the driver's own.
export class EngineHand extends Hand {
  press(point) {
    return this.page.touch("down", point);
  }

  move(point) {
    return this.page.touch("move", point);
  }

  release() {
    return this.page.touch("up");
  }
}

/// The tour with an engine's hand in place of Chromium's touch screen.
export class EngineTour extends Tour {
  async hand() {
    this.player ||= new EngineHand(this.page, null);
    return this.player;
  }
}
