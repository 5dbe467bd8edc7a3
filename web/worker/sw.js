// The page's service worker: keeps the site's files so that the page reloads and works with
// the network cut off. The network is asked first, so that a new version is what the next
// visit shows; the kept files answer when it does not. SiteVersion and SiteFiles are written
// above this by the site's build: each version keeps its files in a cache of its own.

const CacheName = `norvex-${SiteVersion}`;

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(CacheName)
        .then((cache) => cache.addAll(SiteFiles.map((file) => new Request(file, { cache: 'reload' }))))
        .then(() => self.skipWaiting()));
});

// The new version takes over the open pages at once; the older versions' files go.
self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name.startsWith('norvex-') && name !== CacheName)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The page's address carries its state in the query: any of them is the one page.
async function fromNetworkOrCache(request) {
    const cache = await caches.open(CacheName);
    const key = request.mode === 'navigate' ? new URL('./', self.registration.scope).href : request;
    try {
        const response = await fetch(request);
        if (response.ok)
            await cache.put(key, response.clone());
        return response;
    } catch (error) {
        const kept = await cache.match(key, { ignoreSearch: request.mode === 'navigate' });
        if (kept)
            return kept;
        throw error;
    }
}

self.addEventListener('fetch', (event) => {
    const { request } = event;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
        return;
    event.respondWith(fromNetworkOrCache(request));
});
