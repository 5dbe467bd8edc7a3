// Navigation to the first table text shown, against a bare page that shows the same lines
// from a static HTML file, side by side in one run: a first visit (a new browser context,
// nothing kept), a warm visit (the worker installed), and a warm visit on a network that
// never answers against the same visit offline. Run from the top folder after
// scripts/web/build.sh: node web/bench/start-bench.mjs
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { ModuleFolder, openBrowser, SiteFolder } from '../tests/support/browser.mjs';

const Rounds = Number(process.env.NORVEX_BENCH_ROUNDS ?? 15);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const Probe = await readFile('web/bench/table-shown.js', 'utf8');
// The initial choices, and others that no table made beforehand could stand for.
const Addresses = { initial: '', other: '?zone=III&groupe=2&site=S1&systeme=5&q=1.35' };

// A desktop window, where the page's table is on screen from the first frame, as the bare
// page's is: in a smaller one it lies below the chart, out of sight.
const Viewport = { width: 1280, height: 800 };

// Milliseconds from navigation to the first frame showing the table, in `page`.
async function tableShown(page, address) {
    await page.setViewport(Viewport);
    await page.evaluateOnNewDocument(Probe);
    await page.goto(address, { waitUntil: 'domcontentloaded' });
    await page.waitForFunction(() => window.tableShownAt !== undefined, { polling: 'raf' });
    return page.evaluate(() => window.tableShownAt);
}

async function firstVisit(session, address) {
    const context = await session.browser.createBrowserContext();
    const time = await tableShown(await context.newPage(), address);
    await context.close();
    return time;
}

// A context whose worker keeps the site, from a first visit to `address`.
async function keptContext(session, address) {
    const context = await session.browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(address, { waitUntil: 'networkidle0' });
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await page.close();
    return context;
}

async function warmVisit(context, address, offline = false) {
    const page = await context.newPage();
    await page.setOfflineMode(offline);
    const time = await tableShown(page, address);
    await page.close();
    return time;
}

// The bare page: the page's own table for `address`, as static text in a text area.
async function writeBarePage(session, folder, name, address) {
    const page = await session.browser.newPage();
    await page.goto(address, { waitUntil: 'networkidle0' });
    await page.waitForSelector('#app:not([hidden], [inert])');
    const text = await page.$eval('#table', (table) => table.value);
    await page.close();
    const escaped = text.replaceAll('&', '&amp;').replaceAll('<', '&lt;');
    await writeFile(
        join(folder, name),
        '<!DOCTYPE html>\n<html lang="fr">\n<head>\n<meta charset="utf-8">\n' +
            '<meta name="viewport" content="width=device-width, initial-scale=1">\n<title>Plancher</title>\n' +
            '<link rel="stylesheet" href="norvex.css">\n</head>\n<body>\n<main id="app">\n' +
            `<textarea id="table">${escaped}</textarea>\n</main>\n</body>\n</html>\n`,
    );
    return text.split('\n').filter((line) => line !== '').length;
}

const folder = await mkdtemp(join(tmpdir(), 'norvex-start-'));
await cp(SiteFolder, folder, { recursive: true });
// The bare page's style sheet: the page's own, which its build writes into the page.
await cp(join(ModuleFolder, 'norvex.css'), join(folder, 'norvex.css'));
const session = await openBrowser(folder);
const figures = {};
const line = (name, page, bare) => {
    figures[name] = `${page.toFixed(0)} ms against ${bare.toFixed(0)} ms (${(page / bare).toFixed(2)}×)`;
};
try {
    for (const [name, query] of Object.entries(Addresses)) {
        const address = new URL(query, session.address).href;
        const bareName = `bare-${name}.html`;
        const lines = await writeBarePage(session, folder, bareName, address);
        const bare = new URL(bareName, session.address).href;
        const cold = { page: [], bare: [] };
        const warm = { page: [], bare: [] };
        const kept = await keptContext(session, address);
        const bareContext = await session.browser.createBrowserContext();
        for (let i = 0; i < Rounds; ++i) {
            cold.page.push(await firstVisit(session, address));
            cold.bare.push(await firstVisit(session, bare));
            warm.page.push(await warmVisit(kept, address));
            warm.bare.push(await warmVisit(bareContext, bare));
        }
        await kept.close();
        await bareContext.close();
        line(
            `${name} address (${lines} lines), first visit, median of ${Rounds}`,
            median(cold.page),
            median(cold.bare),
        );
        line(`${name} address, warm visit, median of ${Rounds}`, median(warm.page), median(warm.bare));
    }

    // Last: the server stops answering for good.
    const address = new URL(Addresses.other, session.address).href;
    const kept = await keptContext(session, address);
    session.server.removeAllListeners('request');
    session.server.on('request', () => {});
    const unanswered = [];
    const offline = [];
    for (let i = 0; i < Rounds; ++i) {
        unanswered.push(await warmVisit(kept, address));
        offline.push(await warmVisit(kept, address, true));
    }
    line(
        `warm visit, network never answering against offline, median of ${Rounds}`,
        median(unanswered),
        median(offline),
    );
    for (const [name, value] of Object.entries(figures)) console.log(`${name}: ${value}`);
} finally {
    await session.close();
    await rm(folder, { recursive: true, force: true });
}
