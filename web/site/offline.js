// The service worker that keeps the site for offline use, registered once the page has
// loaded and its next frame is painted, so that a first visit paints as soon as without it:
// the worker's install fetches and keeps every file of the site.

// `onNewVersion()` once a new version of the site has replaced the one this page came with.
export function keepOffline(onNewVersion) {
    if (!('serviceWorker' in navigator)) return;
    // A first visit has no worker yet: its worker taking over is no new version.
    const earlier = navigator.serviceWorker.controller;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
        if (earlier) onNewVersion();
    });
    const register = () =>
        requestAnimationFrame(() =>
            setTimeout(() => navigator.serviceWorker.register('sw.js').catch((error) => console.warn(error))),
        );
    if (document.readyState === 'complete') register();
    else window.addEventListener('load', register, { once: true });
}
