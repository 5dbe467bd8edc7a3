// The page's figures in Chromium: the engine's recompute in WebAssembly, a selection change
// to the repainted chart and table and a pointer's move to the readout and marker painted,
// each against a bare page that only draws the same points or marker and sets the same text
// (with the processor slowed 4× as a phone's), a move with five curves pinned against one with
// none, first paint against the bare page, and the site's compressed size.
// Run from the top folder after scripts/web/build.sh: node web/bench/page-bench.mjs
import { readdir, readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { CrossOriginIsolated, engineFile, openBrowserWithModules, SiteFolder } from '../tests/support/browser.mjs';

const Changes = 200;
const Moves = 200;
// A hand on the chart sends some sixty moves a second: the first hundred, before the browser
// has compiled either page's path for them, are not what the hand feels after a moment.
const WarmUpMoves = 100;
// The two pages are measured in turns of this many events, side by side in their own windows,
// so that a passing load of the machine (Chromium's throttling waits among them) falls on both.
const Turn = 20;
const Throttling = 4;
const Initial = { zone: 1, group: 1, site: 2, system: 1, quality: 4, step: 4 };
// The initial choices with five curves pinned under them: a move reads the same live curve.
const FivePins = ['I,1A,S1,1,1.00', 'IIB,2,S4,8,1.35', 'III,3,S2,15,1.10', 'I,1B,S3,4,1.05', 'IIA,3,S1,20,1.25']
    .map((pin) => `epingle=${pin}`)
    .join('&');
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function compressedSize(folder) {
    let total = 0;
    for (const entry of await readdir(folder, { withFileTypes: true })) {
        const path = join(folder, entry.name);
        total += entry.isDirectory() ? await compressedSize(path) : gzipSync(await readFile(path), { level: 9 }).length;
    }
    return total;
}

// Milliseconds from navigation to the first contentful paint, once `ready` holds.
async function firstPaint(session, path, ready) {
    const page = await session.browser.newPage();
    await page.setCacheEnabled(false);
    await page.goto(new URL(path, session.address).href, { waitUntil: 'networkidle0' });
    await page.waitForFunction(ready);
    const paint = await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0]?.startTime);
    await page.close();
    return paint;
}

// Seconds per engine recompute at the finest step, the median of five rounds of 1000,
// through the page's own engine module (the curve and the table copied out included).
function engineRecompute(initial, file) {
    return import('./modules/engine.js').then(async ({ loadEngine }) => {
        const engine = await loadEngine(fetch(file));
        for (let i = 0; i < 200; ++i) engine.recompute(initial);
        const rounds = [];
        for (let round = 0; round < 5; ++round) {
            const start = performance.now();
            for (let i = 0; i < 1000; ++i) engine.recompute(initial);
            rounds.push((performance.now() - start) / 1000 / 1000);
        }
        return rounds.sort((a, b) => a - b)[2];
    });
}

// Changes `first` to `first + count - 1` of Q, each then the layout the next frame needs,
// forced; the canvas is drawn in the change's handler. Milliseconds for each change.
async function pageChanges(first, count) {
    const quality = document.getElementById('quality');
    const table = document.getElementById('table');
    const times = [];
    for (let i = first; i < first + count; ++i) {
        const start = performance.now();
        quality.selectedIndex = i % quality.options.length;
        quality.dispatchEvent(new Event('change'));
        void table.scrollHeight;
        times.push(performance.now() - start);
        await new Promise(requestAnimationFrame);
    }
    return times;
}

// The same on the bare page, with the curves and tables made beforehand.
async function bareChanges(first, count, curves) {
    const table = document.getElementById('table');
    const prepared = curves.map(({ pairs, text }) => ({ pairs: new Float64Array(pairs), text }));
    const times = [];
    for (let i = first; i < first + count; ++i) {
        const start = performance.now();
        const { pairs, text } = prepared[i % prepared.length];
        window.drawFloor(pairs, text);
        void table.scrollHeight;
        times.push(performance.now() - start);
        await new Promise(requestAnimationFrame);
    }
    return times;
}

// A move's work: its handler, then in its frame the animation frame callbacks (the page's
// among them, between the two registered here) and the layout they need. The frame's own
// start, when the browser gets round to it, is the browser's wait, not the page's work.
function moveWork(move) {
    const readout = document.getElementById('readout');
    let callbacksStart;
    requestAnimationFrame(() => {
        callbacksStart = performance.now();
    });
    const start = performance.now();
    move();
    const handled = performance.now() - start;
    return new Promise((resolve) =>
        requestAnimationFrame(() => {
            void readout.offsetWidth;
            resolve(handled + performance.now() - callbacksStart);
        }),
    );
}

// Pointer moves `first` to `first + count - 1` across the chart's middle, each at one of a
// hundred places a hundredth of its width apart: on the page, each leaves its readout; on
// the bare page, `texts` gives the text each place sets. Milliseconds for each move, and the
// readouts.
async function pointerMoves(first, count, texts = null) {
    const chart = document.getElementById('chart');
    const box = chart.getBoundingClientRect();
    const times = [];
    const readouts = [];
    for (let i = first; i < first + count; ++i) {
        const x = box.left + (((i % 100) + 0.5) * box.width) / 100;
        if (texts) window.floorText = texts[i % 100];
        times.push(
            await window.moveWork(() =>
                chart.dispatchEvent(
                    new PointerEvent('pointermove', { clientX: x, clientY: box.top + box.height / 2, bubbles: true }),
                ),
            ),
        );
        readouts.push(document.getElementById('readout').value);
    }
    return { times, texts: readouts };
}

// `measure(page, first, count)` for events 0 to `total - 1`, in turns on each of `pages`,
// their processors slowed throughout, moveWork given to each; each page's results in order.
async function inTurns(pages, total, measure) {
    const sessions = [];
    const results = pages.map(() => []);
    try {
        for (const page of pages) {
            if (!(await page.evaluate(() => window.crossOriginIsolated)))
                throw new Error(`${page.url()} is not isolated`);
            await page.evaluate(`window.moveWork = ${moveWork}`);
            const cdp = await page.createCDPSession();
            sessions.push(cdp);
            await cdp.send('Emulation.setCPUThrottlingRate', { rate: Throttling });
        }
        for (let first = 0; first < total; first += Turn)
            for (const [i, page] of pages.entries())
                results[i].push(...(await measure(page, first, Math.min(Turn, total - first))));
    } finally {
        for (const cdp of sessions) {
            await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
            await cdp.detach();
        }
    }
    return results;
}

function curvesOfEveryQuality(initial, file) {
    return import('./modules/engine.js').then(async ({ loadEngine }) => {
        const engine = await loadEngine(fetch(file));
        return Array.from({ length: 8 }, (_, quality) => {
            const { curve, table } = engine.recompute({ ...initial, quality });
            return { pairs: Array.from(curve), text: table.replaceAll('\r\n', '\n') };
        });
    });
}

// Isolated, so that the times of a move, a fraction of a millisecond, are not in 0.1 ms steps.
const session = await openBrowserWithModules({ extra: ['web/bench'], headers: CrossOriginIsolated });
// Each in a window of its own: a page behind another one gets no frames.
async function openWindow(path) {
    const opened = await session.browser.newPage({ type: 'window' });
    await opened.setViewport({ width: 1280, height: 800 });
    await opened.goto(new URL(path, session.address).href, { waitUntil: 'networkidle0' });
    return opened;
}

try {
    const page = await openWindow('/');
    await page.waitForSelector('#app:not([hidden], [inert])');
    const bare = await openWindow('bare.html');
    const recompute = await page.evaluate(engineRecompute, Initial, engineFile());
    const curves = await page.evaluate(curvesOfEveryQuality, Initial, engineFile());
    const [changes, floorChanges] = await inTurns([page, bare], Changes, (shown, first, count) =>
        shown === page ? page.evaluate(pageChanges, first, count) : bare.evaluate(bareChanges, first, count, curves),
    );
    // The page's readout at each of the hundred places, for the bare page to set.
    const [warmUp] = await inTurns(
        [page],
        WarmUpMoves,
        async (shown, first, count) => (await page.evaluate(pointerMoves, first, count)).texts,
    );
    const readouts = warmUp.slice(0, 100);
    await inTurns(
        [bare],
        WarmUpMoves,
        async (shown, first, count) => (await bare.evaluate(pointerMoves, first, count, readouts)).times,
    );
    const [moves, floorMoves] = await inTurns([page, bare], Moves, async (shown, first, count) => {
        const { times, texts } = await shown.evaluate(pointerMoves, first, count, shown === bare ? readouts : null);
        if (texts.some((text, i) => text !== readouts[(first + i) % 100]))
            throw new Error(`${shown.url()}: not the same readouts as the page's first moves`);
        return times;
    });
    // The same moves with five pins, against the page without, in the same turns.
    const pinned = await openWindow(`/?${FivePins}`);
    await pinned.waitForSelector('#app:not([hidden], [inert])');
    await inTurns(
        [pinned],
        WarmUpMoves,
        async (shown, first, count) => (await pinned.evaluate(pointerMoves, first, count)).times,
    );
    // The pins' wider ordinate labels move the plot's edge: the periods read differ a little.
    const [unpinnedMoves, pinnedMoves] = await inTurns([page, pinned], Moves, async (shown, first, count) => {
        const { times, texts } = await shown.evaluate(pointerMoves, first, count);
        if (texts.some((text) => !text.startsWith(' ( '))) throw new Error(`${shown.url()}: a move left no readout`);
        return times;
    });
    await pinned.close();
    await page.close();
    await bare.close();

    const pagePaints = [];
    const barePaints = [];
    for (let i = 0; i < 5; ++i) {
        pagePaints.push(await firstPaint(session, '/', () => !document.getElementById('app').hidden));
        barePaints.push(await firstPaint(session, 'bare.html', () => typeof window.drawFloor === 'function'));
    }

    const figures = {
        'engine recompute in wasm, Chromium (µs)': recompute * 1e6,
        [`selection change, page, CPU ${Throttling}× slower (ms, median of ${Changes})`]: median(changes),
        [`selection change, bare floor, CPU ${Throttling}× slower (ms, median of ${Changes})`]: median(floorChanges),
        [`pointer move, page, CPU ${Throttling}× slower (ms, median of ${Moves})`]: median(moves),
        [`pointer move, bare floor, CPU ${Throttling}× slower (ms, median of ${Moves})`]: median(floorMoves),
        [`pointer move, no pin, CPU ${Throttling}× slower (ms, median of ${Moves})`]: median(unpinnedMoves),
        [`pointer move, five pins, CPU ${Throttling}× slower (ms, median of ${Moves})`]: median(pinnedMoves),
        'pointer move, five pins against none (ratio of medians)': median(pinnedMoves) / median(unpinnedMoves),
        'first contentful paint, page (ms, median of 5)': median(pagePaints),
        'first contentful paint, bare floor (ms, median of 5)': median(barePaints),
        'site gzip -9 (bytes)': await compressedSize(SiteFolder),
    };
    for (const [name, value] of Object.entries(figures)) console.log(`${name}: ${Number(value.toFixed(3))}`);
} finally {
    await session.close();
}
