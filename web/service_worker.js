// Keeps the game for offline play, and makes the page cross-origin isolated where the host does not.
//
// Each build of the site stamps its list of files and its version below, so a new build is a new worker: it fetches
// the whole new site into a cache of its own while the old one goes on serving, and takes over only when no page of
// the old one is open, or when a page that has not started the game asks it to. The old cache then goes. Without a
// list the worker only adds the headers.
//
// On the first visit the game's two large files come down once: the page asks for them, with its progress bar, and
// puts them in this worker's cache.

const kSite = /* site */ null;

const kCachePrefix = "rovat-quendle-";
const cacheName = kSite && `${kCachePrefix}${kSite.version}`;

// The game runs only when the page is cross-origin isolated.
const isolated = (response) => {
  if (response.status == 0) return response;  // An opaque answer cannot be read, nor changed.
  const headers = new Headers(response.headers);
  headers.set("Cross-Origin-Opener-Policy", "same-origin");
  headers.set("Cross-Origin-Embedder-Policy", "require-corp");
  headers.set("Cross-Origin-Resource-Policy", "same-origin");
  return new Response(response.body, { status: response.status, statusText: response.statusText, headers });
};

self.addEventListener("install", (event) => {
  if (!kSite) return self.skipWaiting();
  const first = !self.registration.active;
  const names = Object.keys(kSite.files).filter((name) => !(first && kSite.large.includes(name)));
  event.waitUntil(
    caches.open(cacheName).then((cache) =>
      // Asked past the browser's own cache, so that nothing of an older build slips in.
      cache.addAll(names.map((name) => new Request(name, { cache: "reload" })))
    )
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(names.filter((name) => name.startsWith(kCachePrefix) && name != cacheName).map((name) => caches.delete(name)))
      )
      .then(() => self.clients.claim())
  );
});

self.addEventListener("message", (event) => {
  if (event.data == "take over") self.skipWaiting();
});

const answer = async (event) => {
  const request = event.request;
  if (!cacheName) return fetch(request);
  const url = new URL(request.url);
  const cache = await caches.open(cacheName);
  if (url.origin == self.location.origin) {
    const kept = await cache.match(request, { ignoreSearch: true });
    if (kept) return kept;
    if (request.mode == "navigate") {
      const page = await cache.match(new URL("./", self.registration.scope).href);
      if (page) return page;
    }
  }
  return fetch(request);
};

self.addEventListener("fetch", (event) => {
  if (event.request.method != "GET") return;
  event.respondWith(answer(event).then(isolated));
});
