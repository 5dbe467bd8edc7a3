// The calculation note's time to be ready to print, and what the service worker costs a
// first visit's first paint. Run from the top folder after scripts/web/build.sh:
// node web/bench/note-offline-bench.mjs
import { cp, mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { openBrowser, SiteFolder } from '../tests/support/browser.mjs';

const Rounds = 20;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Milliseconds from the click on "Note de calcul…" to the note laid out and painted.
async function noteOnScreen() {
    const start = performance.now();
    document.getElementById('note-open').click();
    void document.getElementById('note').offsetHeight;
    await new Promise(requestAnimationFrame);
    await new Promise((resolve) => setTimeout(resolve, 0));
    const time = performance.now() - start;
    document.getElementById('note-close').click();
    return time;
}

// Milliseconds to the first contentful paint of a first visit: a new browser context each
// time, which no worker controls yet.
async function firstVisitPaint(session, address) {
    const context = await session.browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(address, { waitUntil: 'networkidle0' });
    await page.waitForSelector('#app:not([hidden], [inert])');
    const paint = await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0]?.startTime);
    await context.close();
    return paint;
}

const session = await openBrowser();
// The same site without its worker: its registration fails, nothing is registered.
const bare = await mkdtemp(join(tmpdir(), 'norvex-no-worker-'));
await cp(SiteFolder, bare, { recursive: true });
await rm(join(bare, 'sw.js'));
const bareSession = await openBrowser(bare);
try {
    const page = await session.browser.newPage();
    await page.setViewport({ width: 1280, height: 800 });
    await page.goto(new URL('?zone=III&epingle=I,1A,S1,2,1.00&epingle=IIB,2,S4,8,1.35', session.address).href, {
        waitUntil: 'networkidle0',
    });
    await page.waitForSelector('#app:not([hidden], [inert])');
    const screen = [];
    const printed = [];
    for (let i = 0; i < Rounds; ++i) {
        screen.push(await page.evaluate(noteOnScreen));
        // To the printed page's bytes: the click, the note, print layout and the PDF.
        const start = performance.now();
        await page.click('#note-open');
        await page.pdf({ preferCSSPageSize: true });
        printed.push(performance.now() - start);
        await page.click('#note-close');
    }
    await page.close();

    const withWorker = [];
    const withoutWorker = [];
    for (let i = 0; i < Rounds; ++i) {
        withWorker.push(await firstVisitPaint(session, session.address));
        withoutWorker.push(await firstVisitPaint(bareSession, bareSession.address));
    }
    const figures = {
        [`note, click to laid out and painted (ms, median of ${Rounds})`]: median(screen),
        [`note, click to printed PDF from Chromium (ms, median of ${Rounds})`]: median(printed),
        [`first visit, first contentful paint with the worker (ms, median of ${Rounds})`]: median(withWorker),
        [`first visit, first contentful paint without it (ms, median of ${Rounds})`]: median(withoutWorker),
    };
    for (const [name, value] of Object.entries(figures)) console.log(`${name}: ${Number(value.toFixed(1))}`);
} finally {
    await session.close();
    await bareSession.close();
    await rm(bare, { recursive: true, force: true });
}
