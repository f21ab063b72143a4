// Runs inside the game's module, before it starts, on the page's own thread only: the data folder kept in the
// browser's IndexedDB, and the sound let out on the first tap.
//
// The data folder is /data/rovat-quendle in the module's memory. Before the game starts, the last copy is read back
// from the database. Then the game asks for a copy between two of its saves (see browser_page.h), and each copy goes
// out as one transaction: the database holds a whole copy of some moment, never part of one. Each transaction carries
// every difference from the last copy known to be stored, so one that fails leaves the next one whole again. Logs are
// not kept. Two tabs would write over each other's files: only the first to hold the folder's lock keeps it.

if (typeof window != "undefined") {
  const kRoot = "/data";
  const kDatabase = "rovat-quendle";
  const kFiles = "files";
  const kLock = "rovat-quendle data folder";

  let database = null;
  // Path to the signature of what the database holds, as of its last finished transaction.
  let stored = new Map();
  // Everything that the database may hold: what it holds, and what transactions under way add.
  let maybeStored = new Set();
  let underWay = 0;

  const signature = (stat, takenAt) => {
    // A file changed in the very millisecond of the copy may change again within it unseen: it is sent again.
    const fresh = stat.mtime.getTime() >= takenAt ? ":fresh" : "";
    return `${stat.ino}:${stat.mtime.getTime()}:${stat.size}${fresh}`;
  };

  const walk = (folder, visit) => {
    for (const name of FS.readdir(folder)) {
      if (name == "." || name == "..") continue;
      const path = `${folder}/${name}`;
      const stat = FS.lstat(path);
      if (FS.isDir(stat.mode)) {
        visit(path, stat, true);
        walk(path, visit);
      } else if (FS.isFile(stat.mode) && !name.endsWith(".log")) {
        visit(path, stat, false);
      }
    }
  };

  const persist = () => {
    if (!database) return;
    const takenAt = Date.now();
    const copy = new Map();
    const changed = [];
    walk(kRoot, (path, stat, isFolder) => {
      const mark = isFolder ? "folder" : signature(stat, takenAt);
      copy.set(path, mark);
      if (stored.get(path) !== mark) changed.push([path, isFolder]);
    });
    const gone = [...maybeStored].filter((path) => !copy.has(path));
    if (!changed.length && !gone.length) return;

    const transaction = database.transaction(kFiles, "readwrite", { durability: "strict" });
    const files = transaction.objectStore(kFiles);
    for (const [path, isFolder] of changed) {
      files.put(isFolder ? { folder: true } : { data: FS.readFile(path) }, path);
      maybeStored.add(path);
    }
    for (const path of gone) files.delete(path);
    ++underWay;
    transaction.oncomplete = () => {
      // Transactions finish in the order they began, so this copy is now what the database holds.
      stored = copy;
      if (--underWay == 0) maybeStored = new Set(copy.keys());
    };
    transaction.onabort = () => {
      --underWay;
      err(`The saves could not be stored in the browser: ${transaction.error}`);
    };
    if (transaction.commit) transaction.commit();
  };

  const request = (operation) =>
    new Promise((resolve, reject) => {
      operation.onsuccess = () => resolve(operation.result);
      operation.onerror = () => reject(operation.error);
    });

  const restore = async () => {
    const opening = indexedDB.open(kDatabase, 1);
    opening.onupgradeneeded = () => opening.result.createObjectStore(kFiles);
    const opened = await request(opening);
    const reading = opened.transaction(kFiles, "readonly").objectStore(kFiles);
    const [paths, entries] = await Promise.all([request(reading.getAllKeys()), request(reading.getAll())]);
    FS.mkdirTree(kRoot);
    paths.forEach((path, index) => {
      if (!path.startsWith(`${kRoot}/`)) return;
      const entry = entries[index];
      if (entry.folder) return FS.mkdirTree(path);
      FS.mkdirTree(path.slice(0, path.lastIndexOf("/")));
      FS.writeFile(path, entry.data);
    });
    const takenAt = Date.now() + 1;
    walk(kRoot, (path, stat, isFolder) => stored.set(path, isFolder ? "folder" : signature(stat, takenAt)));
    maybeStored = new Set(paths);
    return opened;
  };

  const holdFolder = () =>
    new Promise((resolve) => {
      if (!navigator.locks) return resolve(true);
      navigator.locks.request(kLock, { ifAvailable: true }, (lock) => {
        resolve(lock != null);
        // Held for as long as the page lives.
        return lock ? new Promise(() => {}) : undefined;
      });
    });

  Module.persistDataFolder = persist;
  // For a look from the browser's console or a benchmark: Module.readDataFile("rovat-quendle/game.log"), and the
  // bytes that the wasm heap has grown to.
  Module.readDataFile = (name) => FS.readFile(`${kRoot}/${name}`, { encoding: "utf8" });
  Module.heapBytes = () => wasmMemory.buffer.byteLength;
  // A look that changes nothing, for those who drive or test the game from outside: the reply, as an object, to one of
  // playtest's questions, such as Module.inspect("tree"), ("where Button Play"), ("fields Gun") or ("pixel 0,0").
  Module.inspect = (query) => JSON.parse(ccall("rq_inspect", "string", ["string"], [query]));
  Module.preRun = [].concat(Module.preRun || [], () => {
    ENV.XDG_DATA_HOME = kRoot;
    addRunDependency("data folder");
    Promise.all([restore(), holdFolder()])
      .then(([opened, held]) => {
        if (held) database = opened;
        else err("The game is open in another tab: this one's progress is not kept");
      })
      .catch((error) => err(`The browser keeps no saves: ${error}`))
      .finally(() => removeRunDependency("data folder"));
  });

  // Browsers let a page make sound only after a tap or a key.
  const unmute = () => {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (!audio) return;
    if (audio.state == "suspended") audio.resume();
    if (audio.state == "running") {
      for (const kind of ["pointerdown", "touchend", "keydown"]) document.removeEventListener(kind, unmute, true);
    }
  };
  for (const kind of ["pointerdown", "touchend", "keydown"]) document.addEventListener(kind, unmute, true);
}
