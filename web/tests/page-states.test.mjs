// Nothing half-drawn: while the engine loads only the loading text shows (with the initial
// choices' page from the build, held, for an address that asks for them), after it failed
// only the French message, and an error that escapes a handler is told in French with the
// page still usable.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { isEngineRequest } from './support/browser.mjs';
import { sharedBrowser } from './support/fixtures.mjs';
import { nativeTable } from './support/native.mjs';
import { openNorvex, tableText } from './support/page-driving.mjs';

const session = sharedBrowser();

// What a user could see or press besides the status line.
const shownControls = (page) =>
    page.$$eval('main, section, fieldset, canvas, svg, button, select, input, textarea, #notice p', (elements) =>
        elements.filter((shown) => shown.checkVisibility()).map((shown) => shown.id || shown.tagName),
    );

// While loading, the initial choices show their table and chart from the build, every
// control held; any other address shows nothing but the loading text.
const Loadings = [
    { query: '', held: true },
    { query: '?zone=III&pas=0.1', held: false },
];

test('while the engine loads only the loading text shows, or the held initial page, and after it failed only the French message', async () => {
    for (const { query, held } of Loadings) {
        // A first visit, without the worker that the other tests leave.
        const context = await session.browser.createBrowserContext();
        const page = await context.newPage();
        await page.setViewport({ width: 390, height: 844 });
        await page.setRequestInterception(true);
        let failEngine;
        const engineHeld = new Promise((resolve) => {
            failEngine = resolve;
        });
        page.on('request', async (request) => {
            if (!isEngineRequest(request.url())) return request.continue();
            await engineHeld;
            return request.abort();
        });
        await page.goto(new URL(query, session.address).href, { waitUntil: 'domcontentloaded' });
        await page.waitForFunction(() => document.readyState === 'complete');
        assert.match(
            await page.$eval('#status', (status) => status.checkVisibility() && status.textContent),
            /^Chargement de Norvex…/,
            query,
        );
        const loading = await shownControls(page);
        if (held) {
            assert.ok(loading.includes('table') && loading.includes('first-chart'), `${query}: ${loading}`);
            const free = await page.$$eval('button, select, input', (all) =>
                all.filter((one) => one.checkVisibility() && !one.closest('[inert]')).map((one) => one.id),
            );
            assert.deepEqual(free, [], `${query}: usable while loading`);
        } else assert.deepEqual(loading, [], `${query}: while loading`);
        failEngine();
        await page.waitForSelector('#status.failure');
        assert.match(
            await page.$eval('#status', (status) => status.checkVisibility() && status.textContent),
            /^Norvex n'a pas pu démarrer/,
            query,
        );
        assert.deepEqual(await shownControls(page), [], `${query}: after the failure`);
        await context.close();
    }
});

test('the page does not shift as it starts', async () => {
    const context = await session.browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
    await page.evaluateOnNewDocument(() => {
        window.layoutShift = 0;
        new PerformanceObserver((list) => {
            for (const shift of list.getEntries()) window.layoutShift += shift.hadRecentInput ? 0 : shift.value;
        }).observe({ type: 'layout-shift', buffered: true });
    });
    await page.goto(session.address, { waitUntil: 'networkidle0' });
    await page.waitForSelector('#app:not([hidden], [inert])');
    await new Promise((resolve) => setTimeout(resolve, 500));
    const shift = await page.evaluate(() => window.layoutShift);
    // Before, the empty frame drawn under the loading text moved down as the notice came in (0.07).
    assert.ok(shift < 0.01, `cumulative layout shift ${shift}`);
    await context.close();
});

// The smallest module whose one function traps, as an engine fault would.
const TrappingModule = [
    0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 7, 8, 1, 4, 116, 114, 97, 112, 0, 0, 10, 5, 1, 3, 0, 0,
    11,
];
const UnexpectedError =
    "Erreur inattendue : l'action n'a pas abouti. La page reste utilisable ; si l'erreur revient, rechargez-la.";

test('an error that escapes a handler is told in French, and the page goes on', async () => {
    const page = await openNorvex(session);
    const faults = [
        {
            name: 'a trap in WebAssembly',
            button: 'Épingler la courbe',
            add: (module) => {
                const { exports } = new WebAssembly.Instance(new WebAssembly.Module(new Uint8Array(module)));
                document.getElementById('pin').addEventListener('click', () => exports.trap(), { once: true });
            },
        },
        // The page's own asynchronous code failing: its promise rejected, awaited by nobody.
        {
            name: 'a rejected promise',
            button: 'Copier le lien',
            add: () => {
                window.history.replaceState = undefined;
            },
        },
    ];
    for (const { name, button, add } of faults) {
        await page.evaluate(() => {
            document.getElementById('message').textContent = '';
        });
        await page.evaluate(add, TrappingModule);
        await page.click(`aria/${button}[role="button"]`);
        await page.waitForFunction(() => document.getElementById('message').textContent !== '', { timeout: 2000 });
        assert.equal(
            await page.$eval('#message', (message) => message.checkVisibility() && message.textContent),
            UnexpectedError,
            name,
        );
    }
    await page.evaluate(() => delete window.history.replaceState);
    await page.click('aria/III[role="radio"]');
    assert.deepEqual(await tableText(page), nativeTable(['--zone', 'III']));
    await page.close();
});
