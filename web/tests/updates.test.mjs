// A new version of the site reaching the pages already open or loading: never part of one
// version and part of another in a load, every open tab told, the earlier version's files
// kept while a page of it is open.
import assert from 'node:assert/strict';
import { readFile, rm } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { openBrowser, SiteFolder } from './support/browser.mjs';
import { scratchFolder, sharedBrowser } from './support/fixtures.mjs';
import { deploy, digestOf, otherVersion, versionsOfBytes } from './support/site-versions.mjs';

const NewVersionNotice = 'Une nouvelle version de Norvex est installée';
// Loads raced against an update; each takes some 2 s.
const RaceTries = 50;
const SlowerCpu = 5;

const served = scratchFolder('norvex-served-');
let newer;
let versions;
// Each version's name by the digest its page and worker carry.
let versionNames;

before(async () => {
    newer = await otherVersion('B');
    versions = await versionsOfBytes({ A: SiteFolder, B: newer.site });
    const stamp = async (site) => (await readFile(join(site, 'index.html'), 'utf8')).match(/data-version="([^"]+)"/)[1];
    versionNames = new Map([
        [await stamp(SiteFolder), 'A'],
        [await stamp(newer.site), 'B'],
    ]);
});
const session = sharedBrowser(() => openBrowser(served.path));

after(async () => {
    if (newer) await rm(newer.folder, { recursive: true, force: true });
});

const shown = (page) => page.waitForSelector('#app:not([hidden], [inert])', { timeout: 20000 });

// A new tab of `context` at the page's plain address, its table shown.
async function opened(context, query = '') {
    const page = await context.newPage();
    await page.goto(new URL(query, session.address).href, { waitUntil: 'load' });
    await shown(page);
    return page;
}

// A browser profile of its own where version A is kept, its worker controlling a page.
async function withVersionA() {
    await deploy(SiteFolder, served.path);
    const context = await session.browser.createBrowserContext();
    const page = await opened(context);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    return { context, page };
}

const noticeShown = (page, timeout = 20000) =>
    page.waitForFunction(
        (text) => document.getElementById('notice').textContent.includes(text),
        // A tab in the background paints no frames to poll at.
        { timeout, polling: 200 },
        NewVersionNotice,
    );

// The versions whose bytes `page` got for its document, scripts and engine, as loaded from
// now on: each response's body read back from the browser, whoever answered it.
async function watchVersions(page) {
    const cdp = await page.createCDPSession();
    const received = [];
    cdp.on('Network.loadingFinished', ({ requestId }) => received.push(requestId));
    await cdp.send('Network.enable');
    return async () => {
        const found = new Map();
        for (const requestId of received) {
            const { body, base64Encoded } = await cdp.send('Network.getResponseBody', { requestId }).catch(() => ({}));
            if (body === undefined) continue;
            const version = versions.get(digestOf(Buffer.from(body, base64Encoded ? 'base64' : 'utf8')));
            if (version) found.set(requestId, version);
        }
        return [...new Set(found.values())];
    };
}

// Tab X, at the page's plain address, starts the update. Tab Y, on a slowed processor, loads
// at a moment that moves across the install from one try to the next; or, every other try,
// once the new version is installed, while X's reader takes it.
async function raceTry(trial) {
    const { context, page: first } = await withVersionA();
    await first.close();
    await deploy(newer.site, served.path);
    const x = await context.newPage();
    const starting = x.goto(session.address, { waitUntil: 'load' });
    const taking = trial % 2 === 1;
    if (taking) await noticeShown(x);
    else await new Promise((resolve) => setTimeout(resolve, (trial % 15) * 200));
    const y = await context.newPage();
    await y.emulateCPUThrottling(SlowerCpu);
    const versionsOf = await watchVersions(y);
    const loading = y.goto(session.address, { waitUntil: 'load' });
    if (taking) {
        await new Promise((resolve) => setTimeout(resolve, (trial % 15) * 100));
        // X is behind Y: a tab in the background paints no frame for a pointer to aim at.
        await x.evaluate(() =>
            [...document.querySelectorAll('#notice button')]
                .find((button) => button.textContent === 'Passer à la nouvelle version')
                .click(),
        );
    }
    await loading;
    await shown(y);
    const got = await versionsOf();
    assert.equal(got.length, 1, `try ${trial}: tab Y got files of versions ${got.join(' and ')}`);
    assert.equal(await y.title(), got[0] === 'A' ? 'Paramètres Norvex' : 'Paramètres Norvex B');
    // The worker answering Y at the end: B's, where the new version took over during Y's load.
    const worker = await y.evaluate(
        () =>
            new Promise((resolve) => {
                const channel = new MessageChannel();
                channel.port1.onmessage = (event) => resolve(event.data);
                navigator.serviceWorker.controller.postMessage('version', [channel.port2]);
            }),
    );
    await starting;
    await context.close();
    return `${taking ? 'taken' : 'installing'}: page ${got[0]} under worker ${versionNames.get(worker)}`;
}

test('a page loading while a new version installs or takes over gets one version whole, its page, script and engine', async () => {
    const seen = new Map();
    for (let trial = 0; trial < RaceTries; ++trial) {
        const outcome = await raceTry(trial);
        seen.set(outcome, (seen.get(outcome) ?? 0) + 1);
    }
    console.log(`in ${RaceTries} tries, tab Y had: ${[...seen].map(([what, n]) => `${what} ${n}`).join(', ')}`);
});

// setInterval's delays of a minute or more shortened 3600 times: an hour passes in a second.
const hourInASecond = () => {
    const setInterval = window.setInterval;
    window.setInterval = (run, ms, ...rest) => setInterval(run, ms >= 60000 ? ms / 3600 : ms, ...rest);
};

test('every open tab is told of a new version, one opened on a first visit too, within the hour', async () => {
    await deploy(SiteFolder, served.path);
    const context = await session.browser.createBrowserContext();
    const tabs = [];
    for (const query of ['', '?zone=III']) {
        const tab = await context.newPage();
        await tab.evaluateOnNewDocument(hourInASecond);
        await tab.goto(new URL(query, session.address).href, { waitUntil: 'load' });
        await shown(tab);
        await tab.waitForFunction(() => navigator.serviceWorker.controller !== null);
        tabs.push(tab);
    }
    await deploy(newer.site, served.path);
    for (const tab of tabs) await noticeShown(tab);
    // Still each its own version, until its reader takes the new one.
    for (const tab of tabs) assert.equal(await tab.title(), 'Paramètres Norvex');
    await context.close();
});

test('a tab shown again looks for a new version', async () => {
    const { context } = await withVersionA();
    const page = await opened(context, '?zone=III');
    await deploy(newer.site, served.path);
    const other = await context.newPage();
    await other.bringToFront();
    await page.bringToFront();
    await noticeShown(page, 10000);
    await context.close();
});

test("the new version takes over once a reader asks; an earlier page keeps its version's files until it goes", async () => {
    const { context, page: older } = await withVersionA();
    await deploy(newer.site, served.path);
    const asking = await opened(context, '?zone=III');
    await noticeShown(asking);
    // Waiting, the new version answers no load.
    const meanwhile = await opened(context);
    assert.equal(await meanwhile.title(), 'Paramètres Norvex');
    await meanwhile.close();
    const [button] = await asking.$$('xpath/.//button[text()="Passer à la nouvelle version"]');
    await button.click();
    await asking.waitForFunction(() => document.title === 'Paramètres Norvex B', { timeout: 20000 });
    await shown(asking);
    assert.equal(new URL(asking.url()).searchParams.get('zone'), 'III', 'the choices kept');
    // The page of the earlier version, still open, is told and keeps its files.
    await noticeShown(older);
    const cacheCount = () => asking.evaluate(() => caches.keys().then((names) => names.length));
    assert.equal(await cacheCount(), 2);
    await older.close();
    const later = await opened(context);
    assert.equal(await later.title(), 'Paramètres Norvex B');
    await later.waitForFunction(() => caches.keys().then((names) => names.length === 1), { timeout: 10000 });
    await context.close();
});
