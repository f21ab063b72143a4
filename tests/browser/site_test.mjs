// The page around the game, with a stand-in for the game's module: the loading screen, offline play after the first
// visit, a clean update to a new build, and a host that sends no isolation headers. Each build's three files carry
// the same tag, so a page that mixed two builds shows it.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { browser, firstFrame, phone, root, serve } from "./harness.mjs";

const site = mkdtempSync(join(tmpdir(), "rq-site-"));

// A module that checks what the page handed it, as the real one takes it, and draws a "frame" on the next tick. Its
// code is a real WebAssembly module whose one custom section holds the build's tag.
const module = (tag) => `
  const text = (bytes) => new TextDecoder().decode(new Uint8Array(bytes).slice(0, 8));
  Module.instantiateWasm({}, (instance, code) => {
    window.started = { js: "${tag}", wasm: text(WebAssembly.Module.customSections(code, "tag")[0]),
                       data: text(Module.getPreloadedPackage("rovat-quendle.data", 0)),
                       isolated: crossOriginIsolated };
    requestAnimationFrame(() => Module.onFirstFrame());
  });
`;

// The bytes of a WebAssembly module that holds nothing but `payload` in a custom section named "tag".
function taggedWasm(payload) {
  const leb = (value) => {
    const bytes = [];
    do {
      bytes.push((value & 0x7f) | (value > 0x7f ? 0x80 : 0));
      value >>>= 7;
    } while (value);
    return Buffer.from(bytes);
  };
  const body = Buffer.concat([leb(3), Buffer.from("tag"), payload]);
  return Buffer.concat([Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0, 0]), leb(body.length), body]);
}

function build(tag) {
  const filler = (size) => Buffer.concat([Buffer.from(tag), Buffer.alloc(size, tag)]);
  writeFileSync(join(site, "rovat-quendle.js"), module(tag));
  writeFileSync(join(site, "rovat-quendle.wasm"), taggedWasm(filler(300000)));
  writeFileSync(join(site, "rovat-quendle.data"), filler(900000));
  execFileSync(join(root, "tools", "web_site"), [site], { stdio: "ignore" });
}

const started = (page) => page.waitForFunction(() => window.started).then((handle) => handle.jsonValue());

let chromium;
before(async () => {
  chromium = await browser();
});
after(async () => {
  await chromium.close();
  rmSync(site, { recursive: true, force: true });
});

test("the first visit shows progress, starts the game isolated, and plays offline afterwards", async () => {
  build("build-01");
  const server = await serve(site);
  const context = await chromium.newContext(phone);
  try {
    const page = await context.newPage();
    await page.goto(server.address);
    await firstFrame(page);
    assert.deepEqual(await started(page), { js: "build-01", wasm: "build-01", data: "build-01", isolated: true });
    await page.waitForSelector("#loading.gone", { state: "attached" });
    assert.equal(await page.getAttribute("#loading", "aria-valuenow"), "100");

    const manifest = await (await page.request.get(`${server.address}manifest.webmanifest`)).json();
    for (const icon of manifest.icons) {
      const answer = await page.request.get(new URL(icon.src, server.address).href);
      assert.equal(answer.status(), 200, icon.src);
      assert.equal(answer.headers()["content-type"], icon.type, icon.src);
    }

    await page.evaluate(() => navigator.serviceWorker.ready);
    // The page keeps the large files once the game has drawn.
    await page.waitForFunction(async () => {
      const [name] = await caches.keys();
      if (!name) return false;
      const cache = await caches.open(name);
      return (await cache.match("rovat-quendle.wasm")) && (await cache.match("rovat-quendle.data"));
    });
    await context.setOffline(true);
    await page.reload();
    await firstFrame(page);
    assert.equal((await started(page)).wasm, "build-01");
    const terms = await context.newPage();
    await terms.goto(`${server.address}pages/terms.html`);
    assert.match(await terms.title(), /terms/);
  } finally {
    await context.close();
    server.stop();
  }
});

test("a new build replaces the old one whole, and the old one's cache goes", async () => {
  build("build-02");
  const server = await serve(site);
  const context = await chromium.newContext(phone);
  try {
    const page = await context.newPage();
    await page.goto(server.address);
    await firstFrame(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    build("build-03");
    // The browser looks for a new worker now and then; here at once. The running game keeps its own build.
    await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update();
      while (!registration.waiting) await new Promise((resolve) => setTimeout(resolve, 50));
    });
    assert.equal(await page.evaluate(() => fetch("rovat-quendle.js").then((answer) => answer.text())), module("build-02"));
    await page.reload();
    await firstFrame(page);
    // The new build takes over at once, or, where the browser holds it back, the old one plays whole and the new one
    // comes at the next visit, when no page of the old is open.
    let current = page;
    if ((await started(current)).js == "build-02") {
      assert.deepEqual(await started(current), { js: "build-02", wasm: "build-02", data: "build-02", isolated: true });
      await current.close();
      current = await context.newPage();
      await current.goto(server.address);
      await firstFrame(current);
    }
    assert.deepEqual(await started(current), { js: "build-03", wasm: "build-03", data: "build-03", isolated: true });
    const version = JSON.parse(execFileSync("cat", [join(site, "site.json")])).version;
    assert.deepEqual(await current.evaluate(() => caches.keys()), [`rovat-quendle-${version}`]);
  } finally {
    await context.close();
    server.stop();
  }
});

test("where the host sends no isolation headers, the service worker supplies them", async () => {
  build("build-04");
  const server = await serve(site, "--without-isolation");
  const context = await chromium.newContext(phone);
  try {
    const page = await context.newPage();
    await page.goto(server.address);
    await firstFrame(page);
    assert.deepEqual(await started(page), { js: "build-04", wasm: "build-04", data: "build-04", isolated: true });
  } finally {
    await context.close();
    server.stop();
  }
});
