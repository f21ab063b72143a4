// What the browser tests share: the site's server, and Debian's Chromium with SwiftShader for WebGL, started the way
// that a phone-sized touch page gets it.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { createInterface } from "node:readline";
import { after, before } from "node:test";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

export const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");

/// A phone held upright.
export const phone = { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };

/// Serves `site` as `./play --web` does; resolves to its address and a way to stop it.
export async function serve(site, ...flags) {
  const server = spawn(join(root, "tools", "serve_web"), ["--site", site, "--port", "0", "--no-browser", ...flags],
                       { stdio: ["ignore", "pipe", "inherit"] });
  const [address] = await new Promise((resolve, reject) => {
    server.once("exit", (code) => reject(new Error(`serve_web ended with ${code}`)));
    createInterface({ input: server.stdout }).once("line", (line) => resolve([line.trim()]));
  });
  return { address, stop: () => server.kill() };
}

/// Chromium from Debian, never a downloaded one, in a new profile of its own that goes when it closes.
export function browser() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: [
      "--use-angle=swiftshader",
      "--enable-unsafe-swiftshader",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
    ],
  });
}

/// Waits until the page has drawn the game's first frame, and says how long after the page's start it came.
export async function firstFrame(page, timeout = 60000) {
  await page.waitForFunction(() => performance.getEntriesByName("first frame").length > 0, null, { timeout });
  return page.evaluate(() => performance.getEntriesByName("first frame")[0].startTime);
}

/// The game's site from build/web and a browser for it, there for the tests of the file that asks (`session.chromium`,
/// `session.server`), with a folder of their own (`session.folder`) that goes with them.
export function gameSession(name) {
  const session = { folder: mkdtempSync(join(tmpdir(), `rq-${name}-`)) };
  before(async () => {
    session.chromium = await browser();
    session.server = await serve(join(root, "build", "web"));
  });
  after(async () => {
    await session.chromium.close();
    session.server.stop();
    rmSync(session.folder, { recursive: true, force: true });
  });
  return session;
}

/// Ends the tracing that `devtools` began and gives the whole trace as text.
export async function endTrace(devtools) {
  const stream = await new Promise((resolve) => {
    devtools.once("Tracing.tracingComplete", ({ stream }) => resolve(stream));
    devtools.send("Tracing.end");
  });
  const parts = [];
  for (;;) {
    const { data, eof } = await devtools.send("IO.read", { handle: stream });
    parts.push(data);
    if (eof) return parts.join("");
  }
}
