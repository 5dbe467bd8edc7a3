// The page's service worker: keeps the site's files and answers from them first, so that a
// weak or absent network never holds the page up. A new version comes as a new worker, which
// the browser looks for in the background at each visit: it keeps all its files before it
// takes over, and the next visit shows it. SiteVersion and SiteFiles are written above this
// by the site's build: each version keeps its files in a cache of its own.

const CacheName = `norvex-${SiteVersion}`;

self.addEventListener('install', (event) => {
    event.waitUntil(
        caches
            .open(CacheName)
            .then((cache) => cache.addAll(SiteFiles.map((file) => new Request(file, { cache: 'reload' }))))
            .then(() => routeKeptFiles(event))
            .then(() => self.skipWaiting()),
    );
});

// The kept files, the page's plain address among them, answered from this version's cache by
// the browser itself, without starting the worker, which costs a phone more than the answer.
// An address with a query still comes through the worker, which answers it with the page.
// Only a speed-up: a browser without the routes, or refusing them, asks the worker for all.
function routeKeptFiles(event) {
    if (typeof event.addRoutes !== 'function') return undefined;
    return event
        .addRoutes(
            SiteFiles.map((file) => ({
                condition: {
                    urlPattern: { pathname: new URL(file, self.registration.scope).pathname, search: '' },
                    requestMethod: 'GET',
                },
                source: { cacheName: CacheName },
            })),
        )
        .catch((error) => console.warn(error));
}

// The new version takes over the open pages at once; the older versions' files go.
self.addEventListener('activate', (event) => {
    event.waitUntil(
        caches
            .keys()
            .then((names) =>
                Promise.all(
                    names
                        .filter((name) => name.startsWith('norvex-') && name !== CacheName)
                        .map((name) => caches.delete(name)),
                ),
            )
            .then(() => self.clients.claim()),
    );
});

// The page's address carries its state in the query: any of them is the one page.
async function fromCacheOrNetwork(request) {
    const page = new URL('./', self.registration.scope);
    const { pathname } = new URL(request.url);
    const isPage = pathname === page.pathname || pathname === `${page.pathname}index.html`;
    const kept = await caches.match(isPage ? page.href : request, { cacheName: CacheName, ignoreSearch: isPage });
    return kept ?? fetch(request);
}

self.addEventListener('fetch', (event) => {
    const { request } = event;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
    event.respondWith(fromCacheOrNetwork(request));
});
