// Driving the built page in Chromium as a person would: opening it, reading its table and
// readout, choosing in its lists by their captions, keeping a picture of it to look at.
import { mkdir } from 'node:fs/promises';
import { join } from 'node:path';

const ScreenshotFolder = process.env.NORVEX_WEB_SCREENSHOTS ?? 'build-web/screenshots';

// A new tab on the page, its address's query given, once the engine has started.
// `watch(page)` is called before the page loads.
export async function openNorvex(session, { width = 1280, height = 800, touch = false, query = '' } = {}, watch = () => {}) {
    const page = await session.browser.newPage();
    watch(page);
    await page.setViewport({ width, height, hasTouch: touch, isMobile: touch });
    await page.goto(new URL(query, session.address).href, { waitUntil: 'networkidle0' });
    await page.waitForSelector('#app:not([hidden])');
    return page;
}

// The text area's text as the engine's table writes it.
export async function tableText(page) {
    const text = await page.$eval('aria/Tableau', (area) => area.value);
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
