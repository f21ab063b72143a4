// Where the browser build's frame goes at the settled hub, on the phone page of bench/web_timing.mjs: Chromium's trace
// over a few seconds, summed by process and thread: each thread's busy time and its busiest kinds of work, in ms a frame
// of the page.
// Usage: node bench/web_hub_trace.mjs [SECONDS] [--density D] [--hidden-canvas] [--trace FILE]; --hidden-canvas hides
// the canvas while the game goes on drawing, for what showing it costs; --trace also writes the whole trace, for
// chrome://tracing or the DevTools' performance panel.
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { browser, endTrace, firstFrame, phone, root, serve } from "../tests/browser/harness.mjs";
import { Tour } from "../tests/browser/tour.mjs";

const option = (name) => process.argv[process.argv.indexOf(name) + 1];
const seconds = Number(/^[\d.]+$/.test(process.argv[2] || "") ? process.argv[2] : 3);
const density = process.argv.includes("--density") ? Number(option("--density")) : phone.deviceScaleFactor;
const traceFile = process.argv.includes("--trace") ? option("--trace") : null;
const hiddenCanvas = process.argv.includes("--hidden-canvas");

const chromium = await browser();
const server = await serve(join(root, "build", "web"));
const folder = mkdtempSync(join(tmpdir(), "rq-bench-"));
const context = await chromium.newContext({ ...phone, deviceScaleFactor: density, serviceWorkers: "block" });
const page = await context.newPage();
const tour = new Tour(page, folder);
// The browser's own trace goes through a session of the browser, not of the page, to see the GPU process too.
const devtools = await chromium.newBrowserCDPSession();
let events = [];
// The page's frames over the trace.
let frames = 0;
try {
  await page.goto(server.address);
  await firstFrame(page);
  await tour.toHub(async () => {
    if (hiddenCanvas) await page.evaluate(() => (document.getElementById("canvas").style.visibility = "hidden"));
    await page.waitForTimeout(3000);
    const categories = ["devtools.timeline", "disabled-by-default-devtools.timeline", "gpu", "cc", "viz", "toplevel", "v8", "blink", "benchmark"];
    await devtools.send("Tracing.start", { transferMode: "ReturnAsStream", traceConfig: { includedCategories: categories } });
    frames = await page.evaluate(
      (milliseconds) =>
        new Promise((resolve) => {
          let count = 0;
          const start = performance.now();
          const next = (now) => (now - start < milliseconds ? (++count, requestAnimationFrame(next)) : resolve(count));
          requestAnimationFrame(next);
        }),
      seconds * 1000
    );
    const text = await endTrace(devtools);
    if (traceFile) writeFileSync(traceFile, text);
    const parsed = JSON.parse(text);
    events = Array.isArray(parsed) ? parsed : parsed.traceEvents;
  });
} finally {
  await tour.close();
  await context.close();
  await chromium.close();
  server.stop();
  rmSync(folder, { recursive: true, force: true });
}

// Names of processes and threads.
const names = new Map();
for (const event of events.filter((event) => event.ph == "M")) {
  if (event.name == "process_name") names.set(`${event.pid}`, event.args.name);
  if (event.name == "thread_name") names.set(`${event.pid}:${event.tid}`, event.args.name);
}
console.log(`${seconds} s at density ${density}${hiddenCanvas ? ", canvas hidden" : ""}: ${frames} frames of the page, ${(frames / seconds).toFixed(1)} a second`);

// Each thread's time in its outermost complete events, and in each kind of the outermost ones that say what the work
// was, under the task runners' own events that wrap everything.
const wrappers = new Set(["RunTask", "ThreadControllerImpl::RunTask", "Scheduler::RunTask", "ThreadPool_RunTask"]);
const threads = new Map();
const stacks = new Map();
events.sort((a, b) => a.ts - b.ts || (b.dur || 0) - (a.dur || 0));
for (const event of events) {
  if (event.ph != "X" || !event.dur) continue;
  const key = `${event.pid}:${event.tid}`;
  const stack = (stacks.get(key) || []).filter((open) => open.ts + open.dur > event.ts);
  stacks.set(key, [...stack, event]);
  const thread = threads.get(key) || { total: 0, kinds: new Map() };
  threads.set(key, thread);
  if (!stack.length) thread.total += event.dur / 1000;
  if (wrappers.has(event.name) || stack.some((open) => !wrappers.has(open.name))) continue;
  thread.kinds.set(event.name, (thread.kinds.get(event.name) || 0) + event.dur / 1000);
}
const perFrame = (ms) => (ms / Math.max(frames, 1)).toFixed(2).padStart(7);
for (const [key, thread] of [...threads].sort((a, b) => b[1].total - a[1].total).slice(0, 12)) {
  const kinds = [...thread.kinds].sort((a, b) => b[1] - a[1]).slice(0, 5);
  console.log(`${perFrame(thread.total)} ms/frame  ${names.get(key.split(":")[0]) || "?"} / ${names.get(key) || key}`);
  for (const [name, ms] of kinds) console.log(`    ${perFrame(ms)}  ${name}`);
}
