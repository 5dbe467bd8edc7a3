// The page's figures in Chromium: the engine's recompute in WebAssembly, a selection change
// to the repainted chart and table against a bare page that only draws the same points and
// sets the same text, first paint against the bare page, and the site's compressed size.
// Run from the top folder after scripts/web/build.sh: node web/bench/page-bench.mjs
import { cp, mkdtemp, readdir, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { openBrowser, SiteFolder } from '../tests/browser.mjs';

const Changes = 200;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function compressedSize(folder) {
    let total = 0;
    for (const name of await readdir(folder))
        total += gzipSync(await readFile(join(folder, name)), { level: 9 }).length;
    return total;
}

// Milliseconds from navigation to the first paint, and to the chart drawn (the page's app
// shown, or the bare page's script run).
async function firstPaint(session, path, ready) {
    const page = await session.browser.newPage();
    await page.setCacheEnabled(false);
    await page.goto(new URL(path, session.address).href, { waitUntil: 'networkidle0' });
    await page.waitForFunction(ready);
    const paint = await page.evaluate(() =>
        performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN);
    await page.close();
    return paint;
}

const folder = await mkdtemp(join(tmpdir(), 'norvex-bench-'));
await cp(SiteFolder, folder, { recursive: true });
await cp('web/bench', folder, { recursive: true });
process.env.NORVEX_WEB_SITE = folder;
const session = await openBrowser(folder);
try {
    const page = await session.browser.newPage();
    await page.setViewport({ width: 1280, height: 800 });
    await page.goto(session.address, { waitUntil: 'networkidle0' });
    await page.waitForSelector('#app:not([hidden])');

    const engineRecompute = await page.evaluate(async () => {
        const { loadEngine } = await import('./engine.js');
        const engine = await loadEngine(fetch('norvex.wasm'));
        const initial = { zone: 1, group: 1, site: 2, system: 1, quality: 4, step: 4 };
        for (let i = 0; i < 200; ++i)
            engine.recompute(initial);
        const rounds = [];
        for (let round = 0; round < 5; ++round) {
            const start = performance.now();
            for (let i = 0; i < 1000; ++i)
                engine.recompute(initial);
            rounds.push((performance.now() - start) / 1000);
        }
        return rounds.sort((a, b) => a - b)[2];
    });

    // A change of Q, then the layout the next frame needs, forced; the canvas is drawn
    // within the change's handler.
    const pageChanges = await page.evaluate(async (changes) => {
        const quality = document.getElementById('quality');
        const table = document.getElementById('table');
        const times = [];
        for (let i = 0; i < changes; ++i) {
            const start = performance.now();
            quality.selectedIndex = i % quality.options.length;
            quality.dispatchEvent(new Event('change'));
            void table.scrollHeight;
            times.push(performance.now() - start);
            await new Promise(requestAnimationFrame);
        }
        return times;
    }, Changes);
    const curves = await page.evaluate(async () => {
        const { loadEngine } = await import('./engine.js');
        const engine = await loadEngine(fetch('norvex.wasm'));
        return Array.from({ length: 8 }, (_, quality) => {
            const { curve, table } = engine.recompute({ zone: 1, group: 1, site: 2, system: 1, quality, step: 4 });
            return { pairs: Array.from(curve), text: table.replaceAll('\r\n', '\n') };
        });
    });
    await page.close();

    const bare = await session.browser.newPage();
    await bare.setViewport({ width: 1280, height: 800 });
    await bare.goto(new URL('bare.html', session.address).href, { waitUntil: 'networkidle0' });
    const bareChanges = await bare.evaluate(async (changes, curves) => {
        const table = document.getElementById('table');
        const prepared = curves.map(({ pairs, text }) => ({ pairs: new Float64Array(pairs), text }));
        const times = [];
        for (let i = 0; i < changes; ++i) {
            const start = performance.now();
            const { pairs, text } = prepared[i % prepared.length];
            window.drawFloor(pairs, text);
            void table.scrollHeight;
            times.push(performance.now() - start);
            await new Promise(requestAnimationFrame);
        }
        return times;
    }, Changes, curves);
    await bare.close();

    const pagePaints = [];
    const barePaints = [];
    for (let i = 0; i < 5; ++i) {
        pagePaints.push(await firstPaint(session, '/', () => !document.getElementById('app').hidden));
        barePaints.push(await firstPaint(session, 'bare.html', () => typeof window.drawFloor === 'function'));
    }

    const figures = {
        'engine recompute in wasm, Chromium (µs, median of 5 × 1000)': engineRecompute * 1000,
        'selection change, page (ms, median of 200)': median(pageChanges),
        'selection change, bare floor (ms, median of 200)': median(bareChanges),
        'first contentful paint, page (ms, median of 5)': median(pagePaints),
        'first contentful paint, bare floor (ms, median of 5)': median(barePaints),
        'site gzip -9 (bytes)': await compressedSize(SiteFolder),
    };
    for (const [name, value] of Object.entries(figures))
        console.log(`${name}: ${Number(value.toFixed(3))}`);
} finally {
    await session.close();
    await rm(folder, { recursive: true, force: true });
}
