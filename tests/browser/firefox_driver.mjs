// Firefox as Debian's firefox-esr, driven over WebDriver BiDi by puppeteer-core on an X server of its own (headless, it
// has no WebGL), in a new profile that goes when it closes; its page at a density of 1 and with touch events, as a
// phone's browser has them.
import puppeteer from "puppeteer-core";
import { EnginePage, virtualScreen } from "./engine_page.mjs";

class FirefoxPage extends EnginePage {
  constructor(browser, page, stop) {
    super();
    Object.assign(this, { browser, page, stop, input: "touch", finger: { x: 0, y: 0 } });
  }

  run(script, arg) {
    return this.page.evaluate(new Function(script), arg);
  }

  async shoot() {
    return Buffer.from(await this.page.screenshot());
  }

  open(url) {
    return this.page.goto(url);
  }

  refresh() {
    return this.page.reload();
  }

  /// A finger on the touch screen, which the page gets as touch events.
  touch(kind, point = this.finger) {
    this.finger = point;
    const screen = this.page.touchscreen;
    if (kind == "down") return screen.touchStart(point.x, point.y);
    if (kind == "move") return screen.touchMove(point.x, point.y);
    return screen.touchEnd();
  }

  async close() {
    await this.browser.close().catch(() => {});
    this.stop();
  }
}

/// A Firefox of its own showing nothing yet, its page `width` x `height`.
export async function firefox({ width, height }) {
  const screen = await virtualScreen(1280, 1280);
  try {
    const browser = await puppeteer.launch({
      browser: "firefox",
      executablePath: process.env.FIREFOX || "/usr/bin/firefox-esr",
      headless: false,
      env: { ...process.env, DISPLAY: screen.display },
      extraPrefsFirefox: { "dom.w3c_touch_events.enabled": 1 },
    });
    const page = new FirefoxPage(browser, (await browser.pages())[0] ?? (await browser.newPage()), screen.stop);
    await page.page.setViewport({ width, height, deviceScaleFactor: 1, hasTouch: true });
    page.viewport = await page.evaluate(() => ({ width: innerWidth, height: innerHeight }));
    page.version = await browser.version();
    return page;
  } catch (error) {
    screen.stop();
    throw error;
  }
}
