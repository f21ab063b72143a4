// WebKit as WebKitGTK's MiniBrowser, driven over W3C WebDriver by Debian's WebKitWebDriver on an X server of its own,
// its page at a density of 1. Its window is never narrower than its toolbar, 447 pixels: a page asked narrower is
// that wide (see `viewport`).
//
// Unlike Safari, WebKitGTK gives a page no SharedArrayBuffer even when it is cross-origin isolated; JavaScriptCore's
// own switch turns it on, so that the game's threads can start (`threads: false` leaves it off).
import { spawn } from "node:child_process";
import { existsSync, readdirSync } from "node:fs";
import { createServer } from "node:net";
import { EnginePage, virtualScreen } from "./engine_page.mjs";

// Under the machine's own multiarch folder, such as /usr/lib/x86_64-linux-gnu.
const kMiniBrowser = process.env.MINIBROWSER ||
  readdirSync("/usr/lib").map((folder) => `/usr/lib/${folder}/webkit2gtk-4.1/MiniBrowser`).find(existsSync);

const freePort = () =>
  new Promise((resolve) => {
    const probe = createServer().listen(0, "127.0.0.1", () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });

class WebKitPage extends EnginePage {
  constructor(address, session, stop) {
    super();
    Object.assign(this, { address, session, stop, input: "mouse", finger: { x: 0, y: 0 } });
  }

  async call(method, path, body) {
    const response = await fetch(`${this.address}/session/${this.session}${path}`,
                                 { method, headers: { "Content-Type": "application/json" },
                                   body: body && JSON.stringify(body) });
    const { value } = await response.json();
    // A script's own result may hold a field named error: only the status tells a failure.
    if (!response.ok) throw new Error(`WebDriver ${path}: ${value.error}: ${value.message}`);
    return value;
  }

  run(script, arg) {
    return this.call("POST", "/execute/sync", { script, args: [arg] });
  }

  async shoot() {
    return Buffer.from(await this.call("GET", "/screenshot"), "base64");
  }

  open(url) {
    return this.call("POST", "/url", { url });
  }

  refresh() {
    return this.call("POST", "/refresh", {});
  }

  /// WebKitGTK has no touch events: the finger is the mouse, which the page takes as the desktop's pointer.
  touch(kind, point = this.finger) {
    this.finger = { x: Math.round(point.x), y: Math.round(point.y) };
    const move = { type: "pointerMove", duration: 0, origin: "viewport", ...this.finger };
    const actions = { down: [move, { type: "pointerDown", button: 0 }], move: [move],
                      up: [{ type: "pointerUp", button: 0 }] }[kind];
    return this.call("POST", "/actions", { actions: [{ type: "pointer", id: "finger",
                                                        parameters: { pointerType: "mouse" }, actions }] });
  }

  async close() {
    await this.call("DELETE", "").catch(() => {});
    this.stop();
  }
}

/// A MiniBrowser of its own showing nothing yet, its page `width` x `height` or as near as it goes.
export async function webkit({ width, height }, { threads = true } = {}) {
  const screen = await virtualScreen(1280, 1280);
  const port = await freePort();
  const env = { ...process.env, DISPLAY: screen.display };
  if (threads) env.JSC_useSharedArrayBuffer = "1";
  const driver = spawn("WebKitWebDriver", [`--port=${port}`], { env, stdio: "ignore" });
  const stop = () => {
    driver.kill();
    screen.stop();
  };
  const address = `http://127.0.0.1:${port}`;
  try {
    for (let tries = 1; !(await fetch(`${address}/status`).then(() => true, () => false)); ++tries) {
      if (tries == 100) throw new Error("WebKitWebDriver never answered");
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    const response = await fetch(`${address}/session`, {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      body: JSON.stringify({ capabilities: { alwaysMatch: { "webkitgtk:browserOptions": {
        binary: kMiniBrowser, args: ["--automation", "--enable-webgl=true"] } } } }),
    });
    const { value } = await response.json();
    if (value.error) throw new Error(`WebKitWebDriver: ${value.message}`);
    const page = new WebKitPage(address, value.sessionId, stop);
    // The window's size that gives the page the size asked, as near as the window goes.
    await page.open("about:blank");
    const [chromeWidth, chromeHeight] = await page.evaluate(() => [outerWidth - innerWidth, outerHeight - innerHeight]);
    await page.call("POST", "/window/rect", { x: 0, y: 0, width: width + chromeWidth, height: height + chromeHeight });
    page.viewport = await page.evaluate(() => ({ width: innerWidth, height: innerHeight }));
    page.version = `${value.capabilities.browserName} ${value.capabilities.browserVersion}`;
    return page;
  } catch (error) {
    stop();
    throw error;
  }
}
