// Times the browser build in Debian's Chromium with SwiftShader, on a 412 x 915 touch page at density 2.625:
//   first_frame_loopback    ms from navigation to the game's first drawn frame, a first visit served on 127.0.0.1
//   first_frame_throttled   the same at 20 Mbit/s down and up, 100 ms round trips, and the CPU slowed 4 times
//   hub_fps                 frames a second at the settled hub, counted over 5 s; and on a page of density 1
//   floor_fps               the same for a bare page whose canvas, as large as the game's, shows one full-screen
//                           picture a frame: what the browser itself takes to show such a canvas
//   heap_MB                 the wasm heap at the hub, in each game of a tour through the six in one visit (see
//                           tests/browser/tour.mjs), and at the hub again at the end
// A first visit has no service worker (it would only keep the files for later). Medians of RUNS runs.
// Usage: node bench/web_timing.mjs [RUNS] [--site DIR] [--first-frames], after tools/web and a desktop build (its
// playtest says where to tap); playwright-core comes from tests/browser (npm ci there). --site times another build of
// the site than build/web, for a comparison run by run; --first-frames times only the first frames.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { browser, firstFrame, phone, root, serve } from "../tests/browser/harness.mjs";
import { Tour } from "../tests/browser/tour.mjs";

const option = (name) => process.argv.indexOf(name);
const runs = Number(/^\d+$/.test(process.argv[2] || "") ? process.argv[2] : 3);
const site = option("--site") > 0 ? process.argv[option("--site") + 1] : join(root, "build", "web");
const onlyFirstFrames = option("--first-frames") > 0;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const chromium = await browser();
const server = await serve(site);

async function visit(throttled, density = phone.deviceScaleFactor) {
  const context = await chromium.newContext({ ...phone, deviceScaleFactor: density, serviceWorkers: "block" });
  const page = await context.newPage();
  if (throttled) {
    const devtools = await context.newCDPSession(page);
    await devtools.send("Network.enable");
    const bytes = 20e6 / 8;
    await devtools.send("Network.emulateNetworkConditions",
                        { offline: false, latency: 100, downloadThroughput: bytes, uploadThroughput: bytes });
    await devtools.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  }
  await page.goto(server.address);
  const ms = await firstFrame(page, 180000);
  return { context, page, ms };
}

async function fps(page) {
  return page.evaluate(
    () =>
      new Promise((resolve) => {
        let frames = 0;
        const start = performance.now();
        const count = (now) => {
          ++frames;
          if (now - start < 5000) return requestAnimationFrame(count);
          resolve((frames * 1000) / (now - start));
        };
        requestAnimationFrame(count);
      })
  );
}

const heapMB = (page) => page.evaluate(() => Module.heapBytes() / 2 ** 20);

const figures = {
  first_frame_loopback: [],
  first_frame_throttled: [],
  hub_fps: [],
  floor_fps: [],
  hub_fps_density_1: [],
  floor_fps_density_1: [],
};

// A canvas at the page's device pixels that draws one picture over all of it in each animation frame.
const kFloorPage = `<!doctype html><body style="margin:0;overflow:hidden;background:#000"><canvas></canvas><script>
const canvas = document.querySelector("canvas");
canvas.style.cssText = "display:block;width:100vw;height:100vh";
canvas.width = Math.round(innerWidth * devicePixelRatio);
canvas.height = Math.round(innerHeight * devicePixelRatio);
const gl = canvas.getContext("webgl2", { alpha: false, antialias: false, depth: false, stencil: false });
const shader = (kind, text) => {
  const made = gl.createShader(kind);
  gl.shaderSource(made, "#version 300 es\nprecision mediump float;\n" + text);
  gl.compileShader(made);
  return made;
};
const program = gl.createProgram();
gl.attachShader(program, shader(gl.VERTEX_SHADER, "in vec2 corner; out vec2 uv; void main() { uv = corner * 0.5 + 0.5; gl_Position = vec4(corner, 0, 1); }"));
gl.attachShader(program, shader(gl.FRAGMENT_SHADER, "uniform sampler2D picture; in vec2 uv; out vec4 result; void main() { result = texture(picture, uv); }"));
gl.linkProgram(program);
gl.useProgram(program);
gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, -1, 1, 1, 1]), gl.STATIC_DRAW);
gl.enableVertexAttribArray(0);
gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
const pixels = new Uint8Array(canvas.width * canvas.height * 4).map((_, i) => (i * 37) & 255);
gl.bindTexture(gl.TEXTURE_2D, gl.createTexture());
gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, canvas.width, canvas.height, 0, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
gl.viewport(0, 0, canvas.width, canvas.height);
const draw = () => { gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4); requestAnimationFrame(draw); };
requestAnimationFrame(draw);
</script>`;

// floor: frames a second of the bare page at that density.
async function floor(density) {
  const context = await chromium.newContext({ ...phone, deviceScaleFactor: density, serviceWorkers: "block" });
  const page = await context.newPage();
  await page.setContent(kFloorPage);
  await page.waitForTimeout(2000);
  const values = [];
  for (let run = 0; run < runs; ++run) values.push(await fps(page));
  await context.close();
  return values;
}
for (let run = 0; run < runs; ++run) {
  for (const throttled of [false, true]) {
    const { context, ms } = await visit(throttled);
    figures[throttled ? "first_frame_throttled" : "first_frame_loopback"].push(ms);
    await context.close();
  }
}

const heap = [];
const report = () => {
  for (const [name, values] of Object.entries(figures)) {
    if (values.length) console.log(`${name} ${median(values).toFixed(1)}  (${values.map((value) => value.toFixed(1)).join(" ")})`);
  }
  if (heap.length) console.log(`heap_MB ${heap.map(([name, mb]) => `${name}=${mb.toFixed(0)}`).join(" ")}`);
};
if (onlyFirstFrames) {
  await chromium.close();
  server.stop();
  report();
  process.exit(0);
}

figures.floor_fps.push(...(await floor(phone.deviceScaleFactor)));
figures.floor_fps_density_1.push(...(await floor(1)));

// The hub drawn at a quarter of the pixels, for what the density costs.
{
  const folder = mkdtempSync(join(tmpdir(), "rq-bench-"));
  const { context, page } = await visit(false, 1);
  const tour = new Tour(page, folder);
  await tour.toHub(async () => {
    await page.waitForTimeout(3000);
    for (let run = 0; run < runs; ++run) figures.hub_fps_density_1.push(await fps(page));
  });
  await tour.close();
  await context.close();
  rmSync(folder, { recursive: true, force: true });
}

// The tour, driven where the desktop build under playtest says each button is.
const folder = mkdtempSync(join(tmpdir(), "rq-bench-"));
const { context, page } = await visit(false);
const tour = new Tour(page, folder);
try {
  await tour.toHub(async () => {
    await page.waitForTimeout(3000);
    for (let run = 0; run < runs; ++run) figures.hub_fps.push(await fps(page));
    heap.push(["hub", await heapMB(page)]);
  });
  // Answers nothing: the tour leaves each game by its Back button.
  await tour.throughGames(async (game) => {
    heap.push([game.scene, await heapMB(page)]);
  });
  heap.push(["hub again", await heapMB(page)]);
} catch (error) {
  console.log(`tour stopped: ${error.message.split("\n")[0]}`);
} finally {
  await tour.close();
  await context.close();
  await chromium.close();
  server.stop();
  rmSync(folder, { recursive: true, force: true });
}

report();
