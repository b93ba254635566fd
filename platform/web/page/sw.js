// Vurble's service worker: keeps the game for offline play after the first visit, and makes the
// page cross-origin isolated (the headers a plain static host does not send), so the build with
// threads can run. scripts/web fills in the version and the file list.
'use strict';
const CACHE = 'vurble-@VERSION@';
const PRECACHE = @PRECACHE@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((c) => c.addAll(PRECACHE)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith('vurble-') && k !== CACHE)
                                      .map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

function isolated(res) {
  if (!res || res.type === 'opaque' || res.status === 0) return res;
  const headers = new Headers(res.headers);
  headers.set('Cross-Origin-Opener-Policy', 'same-origin');
  headers.set('Cross-Origin-Embedder-Policy', 'require-corp');
  headers.set('Cross-Origin-Resource-Policy', 'same-origin');
  return new Response(res.body, {status: res.status, statusText: res.statusText, headers});
}

self.addEventListener('fetch', (event) => {
  const req = event.request;
  const url = new URL(req.url);
  if (req.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The file list is asked for fresh when the network is there, so a new version is seen.
    if (url.pathname.endsWith('/files.json')) {
      try {
        const res = await fetch(req, {cache: 'no-cache'});
        if (res.ok) cache.put(req, res.clone());
        return isolated(res);
      } catch (e) {
        return isolated(await cache.match(req, {ignoreSearch: true}));
      }
    }
    // Only the game's own files are kept; anything else comes from the network as it is.
    const rel = url.pathname.slice(new URL(self.registration.scope).pathname.length) || './';
    if (!PRECACHE.includes(rel)) return isolated(await fetch(req));
    let res = await cache.match(req, {ignoreSearch: true});
    if (!res) {
      res = await fetch(req);
      if (res.ok) cache.put(req, res.clone());
    }
    return isolated(res);
  })());
});
