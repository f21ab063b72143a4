// Where the browser build's first frame goes: one first visit, on the phone page of bench/web_timing.mjs, printed as a
// timeline in ms from the navigation's start: each request of the page and its workers (when it went out, when its
// answer began and ended, its bytes on the wire), each worker started, and the page's own marks (see web/page.js).
// Usage: node bench/web_start_timeline.mjs [--throttled] [--site DIR] [--trace FILE]; --site times another build of
// the site than build/web; --trace also writes Chromium's trace of the visit, for chrome://tracing or the DevTools'
// performance panel.
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { browser, endTrace, firstFrame, phone, root, serve } from "../tests/browser/harness.mjs";

const throttled = process.argv.includes("--throttled");
const option = (name) => (process.argv.includes(name) ? process.argv[process.argv.indexOf(name) + 1] : null);
const traceFile = option("--trace");
const site = option("--site") || join(root, "build", "web");

const chromium = await browser();
const server = await serve(site);
const context = await chromium.newContext({ ...phone, serviceWorkers: "block" });
const page = await context.newPage();
const devtools = await context.newCDPSession(page);
await devtools.send("Network.enable");
if (throttled) {
  const bytes = 20e6 / 8;
  await devtools.send("Network.emulateNetworkConditions",
                      { offline: false, latency: 100, downloadThroughput: bytes, uploadThroughput: bytes });
  await devtools.send("Emulation.setCPUThrottlingRate", { rate: 4 });
}

// Network times are the browser's monotonic seconds; the page's marks count from its time origin, in the same clock.
const requests = new Map();
devtools.on("Network.requestWillBeSent", ({ requestId, request, timestamp }) =>
  requests.set(requestId, { name: request.url.replace(server.address, ""), sent: timestamp }));
devtools.on("Network.responseReceived", ({ requestId, timestamp, response }) => {
  const entry = requests.get(requestId);
  if (entry) Object.assign(entry, { answered: timestamp, cached: response.fromDiskCache || response.fromMemoryCache });
});
devtools.on("Network.loadingFinished", ({ requestId, timestamp, encodedDataLength }) => {
  const entry = requests.get(requestId);
  if (entry) Object.assign(entry, { finished: timestamp, bytes: encodedDataLength });
});
const workers = [];
const started = Date.now();
page.on("worker", () => workers.push(Date.now() - started));

if (traceFile) {
  await devtools.send("Tracing.start", {
    transferMode: "ReturnAsStream",
    traceConfig: { includedCategories: ["devtools.timeline", "v8", "v8.wasm", "blink", "disabled-by-default-devtools.timeline"] },
  });
}
await page.goto(server.address);
const firstFrameMs = await firstFrame(page, 180000);
const origin = await page.evaluate(() => performance.timeOrigin);
const marks = await page.evaluate(() => performance.getEntriesByType("mark").map(({ name, startTime }) => [name, startTime]));
// The monotonic clock of the network events, taken where the page's first request went out.
const navigation = await page.evaluate(() => performance.getEntriesByType("navigation")[0].fetchStart);
const firstSent = Math.min(...[...requests.values()].map((entry) => entry.sent));
const ms = (seconds) => ((seconds - firstSent) * 1000 + navigation).toFixed(0).padStart(6);

if (traceFile) {
  writeFileSync(traceFile, await endTrace(devtools));
}

console.log(`${throttled ? "throttled" : "loopback"} first visit, time origin ${origin.toFixed(0)}`);
console.log("  sent answered finished      bytes  request");
for (const entry of [...requests.values()].sort((a, b) => a.sent - b.sent)) {
  const bytes = String(entry.bytes ?? "?").padStart(10);
  console.log(`${ms(entry.sent)} ${entry.answered ? ms(entry.answered) : "     -"} ${entry.finished ? ms(entry.finished) : "     -"} ` +
              `${bytes}  ${entry.name}${entry.cached ? " (cache)" : ""}`);
}
console.log(`workers: ${workers.length}, started by the tool's clock at ${workers.join(" ")} ms`);
for (const [name, at] of marks) console.log(`${at.toFixed(0).padStart(6)}  mark: ${name}`);
console.log(`first frame ${firstFrameMs.toFixed(0)} ms`);
await context.close();
await chromium.close();
server.stop();
