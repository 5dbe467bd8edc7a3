// The first paint: for an address that asks for the initial choices, their table and chart
// from the build, shown before the engine is ready, its controls held; for any other
// address, never a frame of them, but its own from the worker once it keeps the site.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { engineFile, isEngineRequest, openBrowserWithModules } from './support/browser.mjs';
import { sharedBrowser } from './support/fixtures.mjs';
import { nativeTable } from './support/native.mjs';
import { isCurveBlue, openNorvex, paintedPixels, pixelsWhere, tableText } from './support/page-driving.mjs';

const session = sharedBrowser(openBrowserWithModules);

// Put into the page before its scripts: what each animation frame is about to paint.
function recordFrames() {
    window.frames = [];
    const look = () => {
        const app = document.getElementById('app');
        if (app !== null) {
            const picture = document.getElementById('first-chart');
            window.frames.push({
                shown: app.checkVisibility(),
                held: app.inert,
                table: document.getElementById('table')?.value ?? null,
                picture: picture !== null && picture.checkVisibility(),
                pictureMarkup: picture?.outerHTML ?? null,
                choices: [...app.querySelectorAll('input[type="radio"]:checked, select')].map((chosen) => chosen.value),
            });
        }
        requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
}

// A first visit to `query` in a context of its own (no worker yet), the engine's file held
// back until `release()`.
async function visitHeld(query) {
    const context = await session.browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 1280, height: 800 });
    await page.evaluateOnNewDocument(recordFrames);
    await page.setRequestInterception(true);
    let release;
    const held = new Promise((resolve) => {
        release = resolve;
    });
    page.on('request', async (request) => {
        if (isEngineRequest(request.url())) await held;
        return request.continue();
    });
    await page.goto(new URL(query, session.address).href, { waitUntil: 'domcontentloaded' });
    return { context, page, release };
}

const frames = (page) => page.evaluate(() => window.frames);
const ready = (page) => page.waitForSelector('#app:not([hidden], [inert])');
const lines = (bytes) => bytes.toString('latin1').replaceAll('\r\n', '\n');

// The query the page writes for the initial choices once it runs.
async function writtenInitialQuery() {
    const page = await openNorvex(session);
    const query = await page.evaluate(() => window.location.search);
    await page.close();
    return query;
}

test("the initial choices' table, equal to norvex-table's, and chart show before the engine", async () => {
    const written = await writtenInitialQuery();
    assert.match(written, /^\?zone=IIA&groupe=1B&/);
    for (const query of ['', written]) {
        const { context, page, release } = await visitHeld(query);
        await page.waitForFunction(() => window.frames.some((frame) => frame.shown), { polling: 'raf' });
        assert.equal(await page.$eval('#app', (app) => app.inert), true, query);
        assert.deepEqual(await tableText(page, '#table'), nativeTable([]), query);
        const picture = await (await page.$('#first-chart')).boundingBox();
        assert.ok(pixelsWhere(await paintedPixels(page, picture), isCurveBlue).length > 200, `${query}: curve`);
        // Held: visibly, and to the mouse.
        const controls = await page.$$eval('#app :is(button, select, input[type="radio"]), nav button', (shown) =>
            shown.map((control) => Number(getComputedStyle(control).opacity)),
        );
        assert.ok(controls.length > 20 && controls.every((opacity) => opacity < 0.6), `${query}: ${controls}`);
        const zone = await (await page.$('input[name="zone"][value="3"]')).boundingBox();
        await page.mouse.click(zone.x + zone.width / 2, zone.y + zone.height / 2);
        assert.equal(await page.$eval('input[name="zone"]:checked', (radio) => radio.value), '1', query);
        // The loading text floats over the held page, on a phone too: no dimmed control is
        // painted over it.
        await page.setViewport({ width: 360, height: 740 });
        const strip = await (await page.$('#status')).boundingBox();
        const seen = await page.screenshot({ clip: strip });
        await page.$eval('#app', (app) => (app.style.visibility = 'hidden'));
        const alone = await page.screenshot({ clip: strip });
        await page.$eval('#app', (app) => (app.style.visibility = ''));
        assert.ok(seen.equals(alone), `${query}: the loading text is painted over`);
        await page.setViewport({ width: 1280, height: 800 });

        release();
        await ready(page);
        assert.deepEqual(await tableText(page), nativeTable([]), query);
        assert.equal(await page.$('#first-chart'), null, query);
        const painted = await frames(page);
        assert.ok(
            painted.every((frame) => !frame.shown || frame.table === lines(nativeTable([]))),
            query,
        );
        await context.close();
    }
});

// Other choices, and the initial ones with what the build's picture lacks.
const OtherAddresses = [
    { query: '?zone=III', options: ['--zone', 'III'] },
    { query: '?pas=0.1&q=1.35', options: ['--step', '0.1', '--q', '1.35'] },
    { query: '?epingle=III,1A,S4,1,1.35', options: [] },
    { query: '?projet=Halle', options: [] },
];

test('an address for other choices never paints the table or chart written at build time', async () => {
    for (const { query, options } of OtherAddresses) {
        const { context, page, release } = await visitHeld(query);
        // Frames go by while the engine is held.
        await page.waitForFunction(() => window.frames.length >= 10, { polling: 'raf' });
        release();
        await ready(page);
        await page.waitForFunction((count) => window.frames.length >= count + 5, { polling: 'raf' }, 0);
        const painted = await frames(page);
        const expected = lines(nativeTable(options));
        assert.ok(
            painted.slice(0, 10).every((frame) => !frame.shown),
            `${query}: shown while held`,
        );
        assert.ok(
            painted.some((frame) => frame.shown),
            `${query}: never shown`,
        );
        for (const frame of painted.filter((each) => each.shown)) {
            assert.equal(frame.held, false, query);
            assert.equal(frame.table, expected, query);
        }
        assert.ok(
            painted.every((frame) => !frame.picture),
            `${query}: the build's picture`,
        );
        await context.close();
    }
});

test("the controls written at build time are the engine's lists and initial choices", async () => {
    const page = await openNorvex(session);
    const { shown, engine } = await page.evaluate(async (file) => {
        const { Lists, loadEngine } = await import('./modules/engine.js');
        const loaded = await loadEngine(fetch(file));
        const lists = {};
        for (const [name, list] of Object.entries(Lists)) lists[name.toLowerCase()] = loaded.list(list);
        const controls = {};
        for (const name of Object.keys(lists)) {
            const choices = [...document.querySelectorAll(`input[name="${name}"], #${name} option`)];
            controls[name] = {
                items: choices.map((choice) => (choice.labels?.[0] ?? choice).textContent.trim()),
                initial: choices.findIndex((choice) => choice.checked || choice.selected),
            };
        }
        return { shown: controls, engine: lists };
    }, engineFile());
    assert.deepEqual(shown, engine);
    await page.close();
});

// Put into the page before its scripts: the engine is compiled only once the test calls
// window.releaseEngine(), whatever serves its file (the worker's cache, which the test's
// request interception does not see).
function holdEngine() {
    const released = new Promise((resolve) => {
        window.releaseEngine = resolve;
    });
    for (const name of ['instantiate', 'instantiateStreaming']) {
        const instantiate = WebAssembly[name];
        WebAssembly[name] = (...args) => released.then(() => instantiate.apply(WebAssembly, args));
    }
}

test("a warm visit paints the address's own table, chart and choices before the engine, or nothing", async () => {
    const context = await session.browser.createBrowserContext();
    const first = await context.newPage();
    await first.goto(session.address, { waitUntil: 'networkidle0' });
    await first.waitForFunction(() => navigator.serviceWorker.controller !== null);
    const buildPicture = await first.evaluate(
        async () => (await (await fetch('./')).text()).match(/<svg id="first-chart"[^]*?<\/svg>/)[0],
    );
    await first.close();
    for (const { query, options } of OtherAddresses) {
        const page = await context.newPage();
        await page.setViewport({ width: 1280, height: 800 });
        await page.evaluateOnNewDocument(recordFrames);
        await page.evaluateOnNewDocument(holdEngine);
        await page.goto(new URL(query, session.address).href, { waitUntil: 'domcontentloaded' });
        await page.waitForFunction(() => window.frames.length >= 10, { polling: 'raf' });
        const whileHeld = await frames(page);
        await page.evaluate(() => window.releaseEngine());
        await ready(page);
        await page.waitForFunction((count) => window.frames.length >= count + 5, { polling: 'raf' }, whileHeld.length);
        const painted = await frames(page);
        const expected = lines(nativeTable(options));
        const pinned = query.includes('epingle');
        // A loaded machine may paint before the page has arrived whole: the loading text first,
        // then the whole page, and never back. With pinned curves, which the picture lacks, the
        // page waits for its engine.
        const firstShown = whileHeld.findIndex((frame) => frame.shown);
        const shownHeld = firstShown < 0 ? [] : whileHeld.slice(firstShown);
        assert.ok(
            pinned ? firstShown < 0 : firstShown >= 0 && shownHeld.every((frame) => frame.shown),
            `${query}: shown while held`,
        );
        for (const frame of painted.filter((each) => each.shown)) assert.equal(frame.table, expected, query);
        const settled = painted.at(-1);
        for (const held of shownHeld) {
            assert.ok(held.held && held.picture, query);
            assert.deepEqual(held.choices, settled.choices, query);
            assert.notEqual(held.pictureMarkup, buildPicture, `${query}: the initial choices' picture`);
        }
        await page.close();
    }
    await context.close();
});
