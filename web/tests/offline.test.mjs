// The installable page: its manifest and icons, the service worker that keeps the site so
// that a reload works with the network cut off.
import assert from 'node:assert/strict';
import { cp } from 'node:fs/promises';
import { test } from 'node:test';

import { engineFile, openBrowser, SiteFolder } from './support/browser.mjs';
import { scratchFolder, setUp, sharedBrowser } from './support/fixtures.mjs';
import { nativeTable } from './support/native.mjs';
import { tableText } from './support/page-driving.mjs';

// A copy of the site, which a test may change as a new version would.
const site = scratchFolder('norvex-site-');
setUp(() => cp(SiteFolder, site.path, { recursive: true }));
const session = sharedBrowser(() => openBrowser(site.path));

async function visit(page, query = '') {
    await page.goto(new URL(query, session.address).href, { waitUntil: 'networkidle0' });
    await page.waitForSelector('#app:not([hidden], [inert])');
}

// A first visit, left once its worker keeps the site and controls the page.
async function firstVisit(query = '') {
    const page = await session.browser.newPage();
    await visit(page, query);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    return page;
}

const notice = (page) => page.$eval('#notice', (shown) => shown.textContent);

test("the manifest names the page in French and its icons are the program's PNG images", async () => {
    const page = await session.browser.newPage();
    await visit(page);
    const href = await page.$eval('link[rel="manifest"]', (link) => link.href);
    const manifest = await (await fetch(href)).json();
    assert.equal(manifest.lang, 'fr');
    assert.equal(manifest.name, 'Spectre Norvex');
    assert.equal(manifest.display, 'standalone');
    const sizes = [];
    for (const icon of manifest.icons) {
        const response = await fetch(new URL(icon.src, href));
        assert.equal(response.status, 200, icon.src);
        const bytes = Buffer.from(await response.arrayBuffer());
        assert.deepEqual([...bytes.subarray(1, 4)], [...Buffer.from('PNG')], icon.src);
        const [width, height] = [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
        assert.equal(`${width}x${height}`, icon.sizes, icon.src);
        sizes.push(icon.sizes);
    }
    assert.ok(sizes.includes('192x192') && sizes.includes('512x512'));
    // Chromium reads it as an installable app's.
    const cdp = await page.createCDPSession();
    const { errors } = await cdp.send('Page.getAppManifest');
    assert.deepEqual(errors, []);
    await page.close();
});

test('after a first visit, the page reloads with its table with the network cut off', async () => {
    const query = '?zone=III&pas=0.1';
    const page = await firstVisit(query);
    await page.setOfflineMode(true);
    for (const reload of [() => page.reload({ waitUntil: 'load' }), () => visit(page, '?zone=I&pas=0.5')]) {
        await reload();
        await page.waitForSelector('#app:not([hidden], [inert])');
    }
    assert.deepEqual(await tableText(page), nativeTable(['--zone', 'I', '--step', '0.5']));
    assert.equal(
        await page.evaluate((file) => fetch(file).then((response) => response.ok), engineFile(site.path)),
        true,
    );
    assert.equal(await notice(page), '');
    await page.setOfflineMode(false);
    await page.close();
});

// Milliseconds from asking for the page to its table shown.
async function tableShownAfter(page, load) {
    const start = performance.now();
    await load();
    await page.waitForFunction(() => document.getElementById('table').value !== '', { timeout: 10000 });
    return performance.now() - start;
}

test('after a first visit, a network that never answers does not hold up the page and its table', async () => {
    // A session of its own: the browser's look for a new worker stays pending with its server.
    const own = await openBrowser(site.path);
    try {
        const page = await own.browser.newPage();
        await page.goto(new URL('?zone=III&groupe=2&pas=0.1', own.address).href, { waitUntil: 'networkidle0' });
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        // The kept page answers for its own address only, whatever the query.
        const manifest = await page.goto(new URL('norvex.webmanifest', own.address).href);
        assert.equal((await manifest.json()).name, 'Spectre Norvex');
        const address = new URL('?zone=I&pas=0.5', own.address).href;
        const open = () => page.goto(address, { waitUntil: 'domcontentloaded', timeout: 10000 });
        own.server.removeAllListeners('request');
        own.server.on('request', () => {});
        const unanswered = await tableShownAfter(page, open);
        assert.deepEqual(await tableText(page), nativeTable(['--zone', 'I', '--step', '0.5']));
        await page.setOfflineMode(true);
        const offline = await tableShownAfter(page, open);
        assert.deepEqual(await tableText(page), nativeTable(['--zone', 'I', '--step', '0.5']));
        assert.equal(await notice(page), '');
        console.log(`table shown: ${unanswered.toFixed(0)} ms unanswered, ${offline.toFixed(0)} ms offline`);
    } finally {
        await own.close();
    }
});

test("once kept, the page's plain address and its files come from the browser's cache, not through the worker", async () => {
    const page = await firstVisit();
    const cdp = await page.createCDPSession();
    let sources = new Map();
    cdp.on('Network.responseReceived', ({ response }) =>
        sources.set(new URL(response.url).pathname, response.serviceWorkerRouterInfo?.actualSourceType ?? 'worker'),
    );
    await cdp.send('Network.enable');
    await visit(page);
    assert.deepEqual(await tableText(page), nativeTable([]));
    assert.ok(sources.has(`/${engineFile(site.path)}`), [...sources.keys()].join(' '));
    assert.deepEqual(
        [...sources].filter(([, source]) => source !== 'cache'),
        [],
        "every file answered by the browser from the worker's cache",
    );
    // An address with a query still comes through the worker, which answers it with the page.
    sources = new Map();
    await visit(page, '?zone=I');
    assert.equal(sources.get('/'), 'worker');
    assert.deepEqual(await tableText(page), nativeTable(['--zone', 'I']));
    await page.close();
});
