// The page's service worker (written by offline_worker.cmake from this file).
// At install it fetches the page's files whole into a cache named by the
// build and from then on answers the page's requests from there, so the page
// runs with the network off. A new build's worker is installed on the next
// visit while that page runs from the old files; once the page has loaded
// them all it lets the new worker take over, and the next load shows the new
// build.
var Cache = 'vendrasso-@PAGE_BUILD@';
var Files = [@PAGE_FILES@
];

self.addEventListener('install', function(event) {
  event.waitUntil(caches.open(Cache).then(function(cache) {
    return cache.addAll(Files.map(function(file) { return new Request(file, {cache: 'reload'}); }));
  }));
});

self.addEventListener('message', function(event) {
  if (event.data === 'take over') self.skipWaiting();
});

self.addEventListener('activate', function(event) {
  event.waitUntil(caches.keys().then(function(names) {
    return Promise.all(names.filter(function(name) {
      return name.startsWith('vendrasso-') && name !== Cache;
    }).map(function(name) { return caches.delete(name); }));
  }));
});

// Matched in the cache by its name: opening it would make it again after a
// new build's worker has deleted it, while this one still answers a request.
self.addEventListener('fetch', function(event) {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.match(event.request, {cacheName: Cache, ignoreSearch: true}).then(function(kept) {
    return kept || fetch(event.request);
  }));
});
