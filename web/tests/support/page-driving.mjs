// Driving the built page in Chromium as a person would: opening it, reading its table and
// readout, choosing in its lists by their captions, keeping a picture of it to look at.
import assert from 'node:assert/strict';
import { mkdir, mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const ScreenshotFolder = process.env.NORVEX_WEB_SCREENSHOTS ?? 'build-web/screenshots';

// A new tab on the page, its address's query given, once the engine has started.
// `watch(page)` is called before the page loads.
export async function openNorvex(
    session,
    { width = 1280, height = 800, touch = false, query = '' } = {},
    watch = () => {},
) {
    const page = await session.browser.newPage();
    watch(page);
    await page.setViewport({ width, height, hasTouch: touch, isMobile: touch });
    await page.goto(new URL(query, session.address).href, { waitUntil: 'networkidle0' });
    await page.waitForSelector('#app:not([hidden], [inert])');
    return page;
}

// The text area's text as the engine's table writes it. By id while the page is inert, out
// of the accessibility tree.
export async function tableText(page, area = 'aria/Tableau') {
    const text = await page.$eval(area, (shown) => shown.value);
    return Buffer.from(text.replaceAll('\n', '\r\n'), 'latin1');
}

// Read by id: while a modal dialog is open the rest of the page leaves the accessibility tree.
export const readout = (page) => page.$eval('#readout', (field) => field.value);

export async function chartBox(page) {
    return (await page.$('aria/Graph du spectre[role="image"]')).boundingBox();
}

export async function choose(page, label, itemText) {
    const list = await page.$(`aria/${label}[role="combobox"]`);
    const value = await list.$$eval('option', (options, text) => options.find((o) => o.text === text).value, itemText);
    await list.select(value);
}

// Any test may be the first to keep a picture: a fresh clone has no folder yet.
export async function saveScreenshot(page, name) {
    await mkdir(ScreenshotFolder, { recursive: true });
    await page.screenshot({ path: join(ScreenshotFolder, name) });
}

// The region of the page as painted, its RGBA bytes row by row: what the user sees, whatever
// canvas or layer drew it.
export async function paintedPixels(page, clip) {
    const png = await page.screenshot({ clip, encoding: 'base64' });
    const rgba = await page.evaluate(async (base64) => {
        const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
        const context = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
        context.drawImage(bitmap, 0, 0);
        const { data } = context.getImageData(0, 0, bitmap.width, bitmap.height);
        let text = '';
        for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode(...data.subarray(i, i + 0x8000));
        return { width: bitmap.width, height: bitmap.height, base64: btoa(text) };
    }, png);
    return { width: rgba.width, height: rgba.height, data: Buffer.from(rgba.base64, 'base64') };
}

// The positions of the pixels that `matches([r, g, b])`, as [x, y].
export function pixelsWhere({ width, data }, matches) {
    const found = [];
    for (let i = 0; i < data.length; i += 4) {
        if (matches([data[i], data[i + 1], data[i + 2]])) found.push([(i / 4) % width, Math.floor(i / 4 / width)]);
    }
    return found;
}

export const isMarkerRed = ([r, g, b]) => r > 200 && g < 80 && b < 80;
export const isCurveBlue = ([r, g, b]) => b > 200 && r < 100 && g < 100;

// The readout's red marker on the chart, its centre as [x, y], or null when none is drawn.
export async function markerCentre(page) {
    const red = pixelsWhere(await paintedPixels(page, await chartBox(page)), isMarkerRed);
    if (red.length === 0) return null;
    return [0, 1].map((axis) => red.reduce((sum, point) => sum + point[axis], 0) / red.length);
}

// What the page downloads when `act` runs: { name, bytes }, landed in a folder of its own.
export async function downloadedFile(page, act) {
    const folder = await mkdtemp(join(tmpdir(), 'norvex-download-'));
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, eventsEnabled: true });
    let name = null;
    cdp.on('Browser.downloadWillBegin', (event) => {
        name = event.suggestedFilename;
    });
    const finished = new Promise((resolve) =>
        cdp.on('Browser.downloadProgress', (event) => {
            if (event.state !== 'inProgress') resolve(event.state);
        }),
    );
    await act();
    assert.equal(await finished, 'completed');
    const bytes = await readFile(join(folder, name));
    await rm(folder, { recursive: true, force: true });
    await cdp.detach();
    return { name, bytes };
}

// The view's tables as the tool writes them: each row's cells separated by tabs, a line each.
export async function staticTableShown(page) {
    const rows = (selector) =>
        page.$$eval(`${selector} tr`, (trs) =>
            trs.map((tr) => [...tr.children].map((cell) => cell.textContent).join('\t')).join('\n'),
        );
    let text = `${await rows('#static-results')}\n`;
    if (!(await page.$eval('#static-levels', (table) => table.hidden))) text += `\n${await rows('#static-levels')}\n`;
    return text;
}
