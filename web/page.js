// Starts the game in the page: the service worker first, then the game's files with a bar that shows how much of them
// has come, then the game itself, which takes its canvas's size and hides the loading screen once it has drawn.
"use strict";

(() => {
  const kGame = "rovat-quendle";
  const loading = document.getElementById("loading");
  const filled = document.getElementById("filled");
  const status = document.getElementById("status");

  const show = (text) => {
    status.textContent = text;
  };
  const fail = (text) => {
    loading.classList.remove("gone");
    show(text);
  };

  // How long a waiting build may take to take over before the game starts without it.
  const kTakeOverSeconds = 3;
  const delay = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

  // A reload that the service worker asks for happens once; a second would be a loop.
  const reloadOnce = (why) => {
    if (sessionStorage.getItem(why)) return false;
    sessionStorage.setItem(why, "1");
    location.reload();
    return true;
  };

  // Resolves false when the page is about to be reloaded by the worker.
  const prepareWorker = async () => {
    if (!("serviceWorker" in navigator)) return true;
    let registration;
    try {
      registration = await navigator.serviceWorker.register("service_worker.js");
    } catch (error) {
      console.warn(`No offline play: ${error}`);
      return true;
    }
    // Some browsers and their automation answer with nothing when workers are turned off.
    if (!registration) return true;
    const controlled = () =>
      new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve, { once: true }));
    // A newer build is waiting: it takes over before the game starts, so that old and new files never mix. A browser
    // may hold it back while the old worker still has work in hand; then the old build, whole in its own cache, plays
    // this time, and the new one takes over once no page of the old is open.
    if (registration.waiting && navigator.serviceWorker.controller) {
      registration.waiting.postMessage("take over");
      const tookOver = await Promise.race([controlled().then(() => true), delay(kTakeOverSeconds * 1000).then(() => false)]);
      if (tookOver) return !reloadOnce("updated");
      console.warn("The new build takes over at the next visit");
    }
    sessionStorage.removeItem("updated");
    // Where the host sends no isolation headers, the worker adds them, from the first page that it controls.
    if (!crossOriginIsolated) {
      if (!navigator.serviceWorker.controller) await controlled();
      return !reloadOnce("isolated");
    }
    sessionStorage.removeItem("isolated");
    return true;
  };

  // The bytes of `stream`, telling `progress` each time more have come.
  const receive = async (stream, progress) => {
    const reader = stream.getReader();
    const parts = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      length += value.length;
      progress(length);
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const part of parts) {
      bytes.set(part, at);
      at += part.length;
    }
    return bytes;
  };

  const fetched = async (name) => {
    const response = await fetch(name);
    if (!response.ok) throw new Error(`${name}: ${response.status} ${response.statusText}`);
    return response;
  };

  // The build's list of its files with their sizes before compression, which is what the download counts; null
  // when the build did not list them.
  const siteListing = async () => {
    try {
      const response = await fetch("site.json");
      return response.ok ? await response.json() : null;
    } catch {
      return null;
    }
  };

  // The game's code, compiled while it comes down where the browser can: its bytes and the compiled module.
  const downloadCode = async (name, progress) => {
    const response = await fetched(name);
    if (!WebAssembly.compileStreaming) {
      const bytes = await receive(response.body, progress);
      return { bytes, compiling: WebAssembly.compile(bytes) };
    }
    const [counted, compiled] = response.body.tee();
    const compiling = WebAssembly.compileStreaming(
      new Response(compiled, { headers: { "Content-Type": "application/wasm" } })
    );
    // Seen as handled here: the game's start waits on it, and says what failed.
    compiling.catch(() => {});
    return { bytes: await receive(counted, progress), compiling };
  };

  // On a first visit the service worker leaves the large files to the page (see service_worker.js).
  const keep = async (version, name, bytes) => {
    if (!version || !("caches" in window)) return;
    const cache = await caches.open(`rovat-quendle-${version}`);
    if (await cache.match(name)) return;
    await cache.put(name, new Response(bytes, { headers: { "Content-Type": "application/octet-stream" } }));
  };

  const start = async () => {
    if (!(await prepareWorker())) return;
    if (!crossOriginIsolated) {
      return fail("This page must be served with the Cross-Origin-Opener-Policy and Cross-Origin-Embedder-Policy headers.");
    }
    // Some browsers keep shared memory from an isolated page all the same; without it the game's threads never start.
    if (typeof SharedArrayBuffer == "undefined") {
      return fail("This browser gives the page no shared memory, which the game's threads need.");
    }
    // All at once: index.html asked for them already, and the list only sizes the bar.
    const names = { script: `${kGame}.js`, code: `${kGame}.wasm`, data: `${kGame}.data` };
    let total = 0;
    const received = new Map();
    const showProgress = () => {
      if (!total) return;
      const share = Math.min(1, [...received.values()].reduce((sum, part) => sum + part, 0) / total);
      filled.style.width = `${(share * 100).toFixed(1)}%`;
      loading.setAttribute("aria-valuenow", Math.round(share * 100));
    };
    const progress = (name) => (length) => {
      received.set(name, length);
      showProgress();
    };
    const listed = siteListing().then((listing) => {
      listing = listing || { files: {} };
      total = Object.values(names).reduce((sum, name) => sum + (listing.files[name] || 0), 0);
      showProgress();
      return listing;
    });
    const [listing, script, code, data] = await Promise.all([
      listed,
      fetched(names.script).then((response) => receive(response.body, progress(names.script))),
      downloadCode(names.code, progress(names.code)),
      fetched(names.data).then((response) => receive(response.body, progress(names.data))),
    ]);
    performance.mark("files downloaded");
    // Kept once the game has drawn: copying them into the cache holds up the page's thread.
    const keepFiles = () => {
      for (const [name, bytes] of [[names.code, code.bytes], [names.data, data]]) {
        keep(listing.version, name, bytes).catch((error) => console.warn(`${name} is not kept: ${error}`));
      }
    };

    // The game's threads start from the script already here, not from the network again, one after another.
    const scriptFile = new Blob([script], { type: "text/javascript" });
    const Module = {
      canvas: document.getElementById("canvas"),
      mainScriptUrlOrBlob: scriptFile,
      instantiateWasm: (imports, ready) => {
        code.compiling
          .then((module) => {
            performance.mark("code compiled");
            return WebAssembly.instantiate(module, imports).then((instance) => ready(instance, module));
          })
          .catch((error) => fail(`The game could not be started: ${error.message || error}`));
        return {};
      },
      getPreloadedPackage: (name) => (name.endsWith(".data") ? data.buffer : null),
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onAbort: (why) => fail(`The game stopped: ${why}`),
      // Marks of the start, for those who time it (bench/web_start_timeline.mjs).
      preRun: [() => performance.mark("runtime started")],
      onRuntimeInitialized: () => performance.mark("game started"),
      onScene: (name) => {
        document.body.dataset.scene = name;
        performance.mark(`scene ${name}`);
      },
      onFirstFrame: () =>
        requestAnimationFrame(() => {
          performance.mark("first frame");
          loading.classList.add("gone");
          setTimeout(keepFiles);
        }),
    };
    window.Module = Module;
    const element = document.createElement("script");
    element.src = URL.createObjectURL(scriptFile);
    element.onload = () => performance.mark("game script run");
    element.onerror = () => fail(`${kGame}.js could not be run`);
    document.body.appendChild(element);
  };

  // The canvas keeps the keyboard's focus, and no menu or gesture of the browser's comes over the game.
  const canvas = document.getElementById("canvas");
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());
  canvas.addEventListener("pointerdown", () => canvas.focus());

  start().catch((error) => fail(`The game could not be loaded: ${error.message || error}`));
})();
