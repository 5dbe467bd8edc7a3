// Pinned curves: kept under the live one in their own colours, named by the engine's
// selection label, widening the left axis, kept in the address, and ignored by the
// readout, the table and the saved file.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { sharedBrowser } from './support/fixtures.mjs';
import { nativeReadouts, nativeTable } from './support/native.mjs';
import {
    chartBox,
    isCurveBlue,
    openNorvex,
    paintedPixels,
    pixelsWhere,
    readout,
    tableText,
} from './support/page-driving.mjs';

const session = sharedBrowser();

const PinColours = [
    [0, 128, 0],
    [230, 120, 0],
    [128, 0, 160],
    [120, 72, 24],
    [128, 128, 0],
];
const Blue = [0, 0, 255];

// For each colour, how many of the canvas's pixels show it, smoothed over white at least by
// half as a curve's are, and the topmost row holding one in the chart's left half, which
// the legend leaves free.
function painted(page, colours) {
    return page.$eval(
        '#chart',
        (canvas, wanted) => {
            const { data, width } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
            const shows = (pixel, colour) => {
                const weights = [];
                for (let c = 0; c < 3; ++c) {
                    if (colour[c] > 235) {
                        if (pixel[c] < 245) return false;
                    } else {
                        weights.push((255 - pixel[c]) / (255 - colour[c]));
                    }
                }
                return Math.min(...weights) >= 0.5 && Math.max(...weights) - Math.min(...weights) < 0.1;
            };
            const found = wanted.map(() => ({ count: 0, top: Infinity }));
            for (let i = 0; i < data.length; i += 4) {
                wanted.forEach((colour, k) => {
                    if (!shows(data.subarray(i, i + 3), colour)) return;
                    found[k].count += 1;
                    if ((i / 4) % width < width / 2) found[k].top = Math.min(found[k].top, Math.floor(i / 4 / width));
                });
            }
            return found;
        },
        colours,
    );
}

const pinNames = (page) =>
    page.$$eval('ul[aria-label="Courbes épinglées"] li', (items) => items.map((item) => item.textContent));
const pinButton = 'aria/Épingler la courbe[role="button"]';
const unpinButton = 'aria/Retirer les courbes épinglées[role="button"]';
const disabled = (page, selector) => page.$eval(selector, (button) => button.disabled);

test("up to five pins in their own colours, named by the window's label, cleared at once", async () => {
    const page = await openNorvex(session);
    assert.equal(await disabled(page, unpinButton), true);
    const before = await painted(page, PinColours);
    assert.ok(before.every(({ count }) => count === 0));
    const pins = [
        { click: 'III', label: 'IIA · 1B · S3 · R 3.5 · Q 1.20' },
        { click: '1A', label: 'III · 1B · S3 · R 3.5 · Q 1.20' },
        { click: 'S1: Site Rocheux', label: 'III · 1A · S3 · R 3.5 · Q 1.20' },
        { click: 'I', label: 'III · 1A · S1 · R 3.5 · Q 1.20' },
        { click: '2', label: 'I · 1A · S1 · R 3.5 · Q 1.20' },
    ];
    for (const { click } of pins) {
        await page.click(pinButton);
        await page.click(`aria/${click}[role="radio"]`);
    }
    assert.deepEqual(
        await pinNames(page),
        pins.map((pin) => pin.label),
    );
    assert.equal(await disabled(page, pinButton), true);
    const shown = await painted(page, PinColours);
    assert.ok(
        shown.every(({ count }) => count > 100),
        JSON.stringify(shown),
    );
    // The address is written once the choices rest.
    await page.waitForFunction(
        () =>
            /&epingle=IIA,1B,S3,1,1.20&epingle=III,1B,S3,1,1.20&epingle=III,1A,S3,1,1.20&epingle=III,1A,S1,1,1.20&epingle=I,1A,S1,1,1.20$/.test(
                window.location.search,
            ),
        { timeout: 5000 },
    );
    await page.click(unpinButton);
    assert.deepEqual(await pinNames(page), []);
    assert.ok((await painted(page, PinColours)).every(({ count }) => count === 0));
    assert.equal(await disabled(page, unpinButton), true);
    assert.equal(await disabled(page, pinButton), false);
    await page.waitForFunction(() => !window.location.search.includes('epingle'), { timeout: 5000 });
    await page.close();
});

test('a higher pinned curve widens the left axis; the readout and the table ignore it', async () => {
    const query = '?zone=I&groupe=2&pas=0.1';
    const alone = await openNorvex(session, { query });
    const pinnedHigh = await openNorvex(session, { query: `${query}&epingle=III,1A,S4,1,1.35` });
    assert.deepEqual(await pinNames(pinnedHigh), ['III · 1A · S4 · R 3.5 · Q 1.35']);
    const [liveAlone] = await painted(alone, [Blue]);
    const [livePinned, pin] = await painted(pinnedHigh, [Blue, PinColours[0]]);
    assert.ok(pin.top < livePinned.top, 'the pin rises above the live curve');
    assert.ok(livePinned.top > liveAlone.top + 20, `${livePinned.top} against ${liveAlone.top} alone`);
    const options = ['--zone', 'I', '--group', '2', '--step', '0.1'];
    assert.deepEqual(await tableText(pinnedHigh), nativeTable(options));
    await pinnedHigh.focus('aria/Graph du spectre[role="image"]');
    await pinnedHigh.keyboard.press('Home');
    await pinnedHigh.keyboard.press('PageUp');
    assert.equal(`${await readout(pinnedHigh)}\n`, nativeReadouts(options, ['0.1']));
    await alone.close();
    await pinnedHigh.close();
});

// The rows of the legend's box (its grey frame) holding a run of at least `length` pixels
// that `matches`, as the legend draws a curve's sample line.
function legendRowsWithRun(picture, matches, length) {
    const frame = pixelsWhere(picture, ([r, g, b]) => r === 128 && g === 128 && b === 128);
    const [left, right] = [Math.min(...frame.map(([x]) => x)), Math.max(...frame.map(([x]) => x))];
    const [top, bottom] = [Math.min(...frame.map(([, y]) => y)), Math.max(...frame.map(([, y]) => y))];
    const rows = [];
    for (let y = top + 1; y < bottom; ++y) {
        let run = 0;
        for (let x = left + 1; x < right && run < length; ++x) {
            const i = 4 * (y * picture.width + x);
            run = matches([picture.data[i], picture.data[i + 1], picture.data[i + 2]]) ? run + 1 : 0;
        }
        if (run >= length) rows.push(y);
    }
    return rows;
}

test('once a curve is pinned the legend names the live curve too, first, in its solid blue', async () => {
    const page = await openNorvex(session, { query: '?epingle=III,1B,S3,1,1.20' });
    const picture = await paintedPixels(page, await chartBox(page));
    const blueRows = legendRowsWithRun(picture, isCurveBlue, 20);
    const greenRows = legendRowsWithRun(picture, ([r, g, b]) => r < 60 && g > 100 && g < 160 && b < 60, 5);
    assert.ok(blueRows.length > 0, 'no blue line in the legend');
    assert.ok(greenRows.length > 0, 'no green line in the legend');
    assert.ok(Math.max(...blueRows) < Math.min(...greenRows), `blue rows ${blueRows}, green rows ${greenRows}`);
    await page.close();
});

test("with five pins a pointer's moves measure no text and ask for no box: the legend and the chart's place are kept", async () => {
    const pins = ['I,1A,S1,1,1.00', 'IIB,2,S4,8,1.35', 'III,3,S2,15,1.10', 'I,1B,S3,4,1.05', 'IIA,3,S1,20,1.25'];
    const page = await openNorvex(session, { query: `?${pins.map((pin) => `epingle=${pin}`).join('&')}` }, (opening) =>
        opening.evaluateOnNewDocument(() => {
            window.asked = { measureText: 0, getBoundingClientRect: 0 };
            for (const [prototype, name] of [
                [CanvasRenderingContext2D.prototype, 'measureText'],
                [Element.prototype, 'getBoundingClientRect'],
            ]) {
                const original = prototype[name];
                prototype[name] = function counted(...rest) {
                    window.asked[name] += 1;
                    return original.apply(this, rest);
                };
            }
        }),
    );
    const box = await chartBox(page);
    await page.mouse.move(box.x + box.width * 0.2, box.y + box.height / 2);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    const start = await page.evaluate(() => ({ ...window.asked }));
    const readings = new Set();
    for (let step = 1; step <= 30; ++step) {
        await page.mouse.move(box.x + box.width * (0.2 + step * 0.02), box.y + box.height / 2);
        await page.evaluate(() => new Promise(requestAnimationFrame));
        readings.add(await readout(page));
    }
    const asked = await page.evaluate(() => window.asked);
    assert.ok(readings.size > 20, `${readings.size} readouts`);
    assert.deepEqual(
        {
            measureText: asked.measureText - start.measureText,
            box: asked.getBoundingClientRect - start.getBoundingClientRect,
        },
        { measureText: 0, box: 0 },
    );
    await page.close();
});
