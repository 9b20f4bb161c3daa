// The page's service worker: it keeps the page's own files (this build's, listed below by the
// build) in the browser's cache, so the game starts and plays without the network. Only those
// files are answered from the cache; every other request (the report point, anything of another
// origin) goes to the network untouched and fails as it would without a worker.
// A new build has a new version: its worker fetches the new files while the old page plays on,
// then takes over and drops the old cache, so the next load runs the new build.
var VERSION = "@PAGE_VERSION@";
var FILES = [@PAGE_FILES@];
var CACHE = "meadowhive-" + VERSION;

self.addEventListener("install", function (event) {
  event.waitUntil(
    caches.open(CACHE).then(function (cache) {
      // Asked again from the server (not the browser's own cache): the files of this version.
      return cache.addAll(FILES.map(function (f) { return new Request(f, { cache: "no-cache" }); }));
    }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(
    caches.keys().then(function (names) {
      return Promise.all(names.filter(function (n) { return n.indexOf("meadowhive-") === 0 && n !== CACHE; })
        .map(function (n) { return caches.delete(n); }));
    }).then(function () { return self.clients.claim(); }));
});

// The page's own file of a request, or null: the worker's folder only, the query ignored (the
// page's query carries the game's settings, not another page).
function ownFile(request) {
  if (request.method !== "GET") return null;
  var url = new URL(request.url);
  var scope = new URL("./", self.location.href);
  if (url.origin !== scope.origin || url.pathname.indexOf(scope.pathname) !== 0) return null;
  var name = url.pathname.slice(scope.pathname.length) || "index.html";
  return FILES.indexOf(name) >= 0 ? name : null;
}

self.addEventListener("fetch", function (event) {
  var name = ownFile(event.request);
  if (!name) return;
  event.respondWith(
    caches.open(CACHE).then(function (cache) {
      return cache.match(name).then(function (kept) { return kept || fetch(event.request); });
    }));
});
