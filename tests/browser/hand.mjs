// A player's hand on the page: it sees the game only through the page's read-only look at it (Module.inspect, which
// answers as playtest does) and acts only with touches that the browser delivers, as a phone's screen would.

/// Milliseconds that a finger rests on a tap: a press and a release in one frame may be taken as neither.
const kTapHold = 100;

export class Hand {
  /// `touchscreen` is the page's CDP session.
  constructor(page, touchscreen) {
    Object.assign(this, { page, touchscreen, scale: null });
  }

  /// The reply to one question; throws with the game's own words when it has no answer.
  async ask(query) {
    const [reply] = await this.askAll([query]);
    return reply;
  }

  /// The replies to several questions, asked between the same two frames.
  async askAll(queries) {
    const replies = await this.page.evaluate((all) => all.map((query) => Module.inspect(query)), queries);
    replies.forEach((reply, index) => {
      if (!reply.ok) throw new Error(`${queries[index]}: ${reply.error}`);
    });
    this.scale ||= await this.page.evaluate(() => [innerWidth, innerHeight]);
    return replies;
  }

  /// The active objects, each with its path, its pixel, its components' classes and its text.
  async tree() {
    const reply = await this.ask("tree");
    this.screen = [reply.width, reply.height];
    return reply;
  }

  /// The objects that fit the target, with their places in the world and their components' fields.
  async fields(target) {
    return (await this.ask(`fields ${target}`)).objects;
  }

  /// The text of the first active object that fits, without its tags; "" when there is none.
  async read(target) {
    const [object] = await this.fields(target);
    return (object?.text ?? "").replace(/<[^>]*>/g, "");
  }

  /// A pixel of the game's screen, from the top left, as a point of the page.
  async toPage({ x, y }) {
    if (!this.screen) await this.tree();
    return { x: (x * this.scale[0]) / this.screen[0], y: (y * this.scale[1]) / this.screen[1] };
  }

  /// The map from points of the world to points of the page, as the main camera shows them now.
  async worldMap() {
    const [origin, across, up] = await this.askAll(["pixel 0,0", "pixel 1,0", "pixel 0,1"]);
    const [o, a, u] = [await this.toPage(origin), await this.toPage(across), await this.toPage(up)];
    return ([x, y]) => ({ x: o.x + x * (a.x - o.x), y: o.y + y * (u.y - o.y) });
  }

  /// Where on the page a press reaches the target, once nothing covers it; fails after `timeout` milliseconds.
  async where(target, timeout = 30000) {
    let last;
    const until = Date.now() + timeout;
    do {
      try {
        return await this.toPage(await this.ask(`where ${target}`));
      } catch (error) {
        last = error;
        await this.page.waitForTimeout(100);
      }
    } while (Date.now() < until);
    throw last;
  }

  /// Whether a press would reach the target now.
  async canTap(target) {
    const reply = await this.page.evaluate((query) => Module.inspect(query), `where ${target}`);
    return reply.ok;
  }

  async tap(target, timeout) {
    const point = typeof target == "string" ? await this.where(target, timeout) : target;
    await this.press(point);
    await this.page.waitForTimeout(kTapHold);
    await this.release();
  }

  press({ x, y }) {
    return this.send("touchStart", [{ x, y }]);
  }

  move({ x, y }) {
    return this.send("touchMove", [{ x, y }]);
  }

  release() {
    return this.send("touchEnd", []);
  }

  /// A finger put down at `from`, moved to `to` in `moves` steps over about `ms` milliseconds, and lifted there.
  async drag(from, to, { moves = 8, ms = 300 } = {}) {
    await this.press(from);
    for (let move = 1; move <= moves; ++move) {
      await this.page.waitForTimeout(ms / (moves + 1));
      const share = move / moves;
      await this.move({ x: from.x + (to.x - from.x) * share, y: from.y + (to.y - from.y) * share });
    }
    await this.page.waitForTimeout(ms / (moves + 1));
    await this.release();
  }

  /// Polls `condition` until it holds; fails, naming `what`, after `timeout` milliseconds.
  async until(what, condition, timeout = 30000) {
    const until = Date.now() + timeout;
    for (;;) {
      const value = await condition();
      if (value) return value;
      if (Date.now() > until) throw new Error(`Waited ${timeout / 1000} s for ${what}`);
      await this.page.waitForTimeout(50);
    }
  }

  untilTappable(target, timeout) {
    return this.until(`${target} to take a press`, () => this.canTap(target), timeout);
  }

  wait(ms) {
    return this.page.waitForTimeout(ms);
  }

  send(type, touchPoints) {
    return this.touchscreen.send("Input.dispatchTouchEvent", { type, touchPoints });
  }
}
