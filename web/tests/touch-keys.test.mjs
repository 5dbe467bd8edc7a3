// The chart under a finger and under the keyboard: a finger reads, a long press zooms, the
// keys zoom too, the focus stays where the keys act, and a readout follows every change of
// the selections onto the new curve.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { sharedBrowser } from './support/fixtures.mjs';
import { nativeReadouts } from './support/native.mjs';
import {
    chartBox,
    choose,
    isCurveBlue,
    markerCentre,
    openNorvex,
    paintedPixels,
    pixelsWhere,
    readout,
    saveScreenshot,
} from './support/page-driving.mjs';

const session = sharedBrowser();

const undoButton = 'aria/Annuler le zoom[role="button"]';
const undoDisabled = (page) => page.$eval(undoButton, (button) => button.disabled);
const focusedId = (page) => page.evaluate(() => document.activeElement?.id ?? null);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function typePeriod(page, typed) {
    await page.click('aria/Lire à la période…[role="button"]');
    await page.type('aria/Période T en secondes (de 0 à 10) :', typed);
    await page.keyboard.press('Enter');
}

test('a finger sliding along the falling curve reads out and never zooms; a long press then a slide zooms', async () => {
    const page = await openNorvex(session, { width: 390, height: 844, touch: true });
    const box = await chartBox(page);
    const at = (fx, fy) => [box.x + fx * box.width, box.y + fy * box.height];
    const readingAt = async (fx) => {
        await page.touchscreen.tap(...at(fx, 0.5));
        return readout(page);
    };
    const before = await readingAt(0.7);

    // Right and slightly down, as a finger follows a falling spectrum.
    await page.touchscreen.touchStart(...at(0.3, 0.4));
    const readings = [await readout(page)];
    for (let step = 1; step <= 10; ++step) {
        await page.touchscreen.touchMove(...at(0.3 + 0.04 * step, 0.4 + 0.02 * step));
        readings.push(await readout(page));
    }
    await page.touchscreen.touchEnd();
    const periods = readings.map((text) => Number(text.slice(3, 8)));
    assert.ok(
        periods.every((period, i) => i === 0 || period >= periods[i - 1]),
        `read along the slide: ${readings}`,
    );
    assert.ok(periods.at(-1) - periods[0] > 1.5, `read along the slide: ${readings}`);
    assert.equal(await undoDisabled(page), true, 'the slide zoomed');
    assert.equal(await readingAt(0.7), before);

    // Held still, then slid: the finger's own zoom gesture.
    await page.touchscreen.touchStart(...at(0.3, 0.3));
    await sleep(800);
    for (let step = 1; step <= 6; ++step) await page.touchscreen.touchMove(...at(0.3 + 0.05 * step, 0.3 + 0.07 * step));
    await page.touchscreen.touchEnd();
    assert.equal(await undoDisabled(page), false, 'the long press did not zoom');
    assert.notEqual(await readingAt(0.7), before);
    await page.close();
});

test('after "Lire à la période…" the chart has the focus and the keys go on from the typed period', async () => {
    const page = await openNorvex(session);
    await typePeriod(page, '0.448');
    // The dialog's close event, which hands the focus on, comes in a task of its own.
    await page.waitForFunction(() => document.activeElement?.id === 'chart', { timeout: 2000 }).catch(() => {});
    assert.equal(await focusedId(page), 'chart');
    await page.keyboard.press('ArrowRight');
    assert.equal(`${await readout(page)}\n`, nativeReadouts([], ['0.45']));
    // Cancelled, the dialog gives the focus back to its button and reads nothing.
    await page.click('aria/Lire à la période…[role="button"]');
    await page.click('aria/Annuler[role="button"]');
    assert.equal(await focusedId(page), 'read-at');
    assert.equal(`${await readout(page)}\n`, nativeReadouts([], ['0.45']));
    await page.close();
});

test('a button that disables itself under the keyboard leaves the focus on the chart', async () => {
    const page = await openNorvex(session);
    const press = async (id) => {
        await page.focus(`#${id}`);
        await page.keyboard.press('Enter');
    };
    for (let pins = 1; pins <= 4; ++pins) {
        await press('pin');
        assert.equal(await focusedId(page), 'pin', `pin ${pins}`);
    }
    await press('pin');
    assert.equal(await focusedId(page), 'chart', 'the fifth pin');
    await press('unpin');
    assert.equal(await focusedId(page), 'chart', '"Retirer les courbes épinglées"');
    await page.focus('#chart');
    await page.keyboard.press('+');
    await press('undo-zoom');
    assert.equal(await undoDisabled(page), true);
    assert.equal(await focusedId(page), 'chart', '"Annuler le zoom"');
    await page.close();
});

test('"+" and "-" zoom the chart around the readout\'s period, "0" undoes the zoom', async () => {
    const page = await openNorvex(session);
    await typePeriod(page, '1');
    const box = await chartBox(page);
    // Where the marker of T = 1 s stands across the chart, for each view.
    const markerX = async () => (await markerCentre(page))[0] / box.width;
    const full = await markerX();
    assert.equal(await undoDisabled(page), true);
    await page.keyboard.press('+');
    const zoomed = await markerX();
    assert.equal(await undoDisabled(page), false);
    await page.keyboard.press('+');
    const closer = await markerX();
    await page.keyboard.press('-');
    assert.ok(Math.abs((await markerX()) - zoomed) < 0.005, '"-" gives back the view before "+"');
    await page.keyboard.press('0');
    assert.ok(Math.abs((await markerX()) - full) < 0.005, '"0" gives back the whole view');
    assert.equal(await undoDisabled(page), true);
    // Zooming in on 1 s, of 0 to 5 s, brings its marker towards the middle.
    assert.ok(full < zoomed && zoomed < closer && closer < 0.6, `${full} ${zoomed} ${closer}`);
    assert.equal(`${await readout(page)}\n`, nativeReadouts([], ['1']));
    await page.close();
});

// The blue curve's row in the columns a little beside the marker, on both sides, against the
// marker's own: the marker sits on the curve drawn.
async function assertMarkerOnCurve(page, what) {
    const box = await chartBox(page);
    const picture = await paintedPixels(page, box);
    const [x, y] = await markerCentre(page);
    const beside = pixelsWhere(picture, isCurveBlue).filter(([bx]) => Math.abs(Math.abs(bx - x) - 6) <= 1);
    assert.ok(beside.length > 0, `${what}: no curve beside the marker`);
    const curveY = beside.reduce((sum, point) => sum + point[1], 0) / beside.length;
    assert.ok(Math.abs(curveY - y) <= 3, `${what}: marker at ${y}, curve at ${curveY}`);
}

test('after each change of a selection the readout is read again at its period, on the new curve', async () => {
    const changes = [
        { act: (page) => page.click('aria/III[role="radio"]'), options: ['--zone', 'III'] },
        { act: (page) => page.click('aria/1A[role="radio"]'), options: ['--group', '1A'] },
        { act: (page) => page.click('aria/S1: Site Rocheux[role="radio"]'), options: ['--site', 'S1'] },
        {
            act: (page) => choose(page, 'Coeff. comportement :', 'Portique autostables ductiles'),
            options: ['--system', '8'],
        },
        { act: (page) => choose(page, 'Facteur de qualité Q :', '1.35'), options: ['--q', '1.35'] },
        { act: (page) => choose(page, 'Remplissage :', 'Léger'), options: [] },
        { act: (page) => choose(page, 'Précision :', '0.1'), options: ['--step', '0.1'] },
    ];
    const sources = [
        { name: 'a typed period', read: (page) => typePeriod(page, '1'), period: '1' },
        {
            name: 'a key',
            read: async (page) => {
                await page.focus('#chart');
                await page.keyboard.press('End');
                await page.keyboard.press('PageDown');
            },
            period: '4.9',
        },
    ];
    for (const { name, read, period } of sources) {
        const page = await openNorvex(session);
        await read(page);
        const options = [];
        for (const { act, options: added } of changes) {
            await act(page);
            options.push(...added);
            assert.equal(
                `${await readout(page)}\n`,
                nativeReadouts(options, [period]),
                `${name}, ${options.join(' ')}`,
            );
            if (period === '1') await assertMarkerOnCurve(page, `${name}, ${options.join(' ')}`);
        }
        await page.close();
    }

    // The pointer's period is its own: once the selection changes, the readout is at the same
    // period on the new curve (its hundredths of a millisecond unseen, the ordinate within a
    // thousandth of norvex-table's at the period shown).
    const page = await openNorvex(session);
    const box = await chartBox(page);
    await page.mouse.move(box.x + box.width * 0.42, box.y + box.height / 2);
    const first = await readout(page);
    const options = [];
    for (const { act, options: added } of changes) {
        await act(page);
        options.push(...added);
        const [, period, ordinate] = (await readout(page)).match(/^ \( (\d+\.\d{3}) : (\d+\.\d{3}) \)$/);
        assert.equal(period, first.slice(3, 8), options.join(' '));
        const [, native] = nativeReadouts(options, [period]).match(/: (\d+\.\d{3}) \)/);
        assert.ok(Math.abs(Number(ordinate) - Number(native)) <= 0.001, `${options.join(' ')}: ${ordinate} ${native}`);
        await assertMarkerOnCurve(page, `the pointer's, ${options.join(' ')}`);
    }
    assert.notEqual(await readout(page), first);
    await page.close();

    // No readout yet: none after a change either.
    const fresh = await openNorvex(session);
    await fresh.click('aria/III[role="radio"]');
    assert.equal(await readout(fresh), '');
    assert.equal(await markerCentre(fresh), null);
    await fresh.close();
});

// Two fingers on the chart, from `from` to `to` pixels apart across its middle.
async function pinch(page, from, to) {
    const box = await chartBox(page);
    const middle = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    const fingers = (apart) => [
        { x: middle.x - apart / 2, y: middle.y, id: 1 },
        { x: middle.x + apart / 2, y: middle.y, id: 2 },
    ];
    const cdp = await page.createCDPSession();
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(from) });
    for (let step = 1; step <= 8; ++step)
        await cdp.send('Input.dispatchTouchEvent', {
            type: 'touchMove',
            touchPoints: fingers(from + ((to - from) * step) / 8),
        });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await cdp.detach();
}

test('two fingers apart zoom the periods around them, together undo it; the page says how', async () => {
    const page = await openNorvex(session, { width: 390, height: 844, touch: true });
    const box = await chartBox(page);
    const readingAt = async (fx) => {
        await page.touchscreen.tap(box.x + fx * box.width, box.y + box.height / 2);
        return Number((await readout(page)).slice(3, 8));
    };
    const right = await readingAt(0.97);
    assert.ok(right > 4.5, `${right} s at the right end`);
    await pinch(page, 40, 240);
    assert.equal(await undoDisabled(page), false);
    const [left, zoomedRight] = [await readingAt(0.1), await readingAt(0.97)];
    // Six times closer around the middle of 0 to 5 s: some 0.8 s across.
    assert.ok(zoomedRight - left < 1.2 && left > 1.5 && zoomedRight < 3.5, `${left} s to ${zoomedRight} s`);
    await pinch(page, 240, 20);
    assert.equal(await undoDisabled(page), true);
    assert.ok((await readingAt(0.97)) > 4.5);
    assert.match(
        await page.$eval('#finger-help', (help) => (help.checkVisibility() ? help.textContent : '')),
        /^Au doigt : glissez pour lire la courbe ; écartez deux doigts pour zoomer, ou appuyez longuement/,
    );
    await page.close();
    const desktop = await openNorvex(session);
    assert.equal(await desktop.$eval('#finger-help', (help) => help.checkVisibility()), false);
    await desktop.close();
});

test('on a phone the chart stays in view, its axes named, while the selections under it are used', async () => {
    for (const [width, height] of [
        [360, 740],
        [390, 844],
    ]) {
        const page = await openNorvex(session, { width, height, touch: true });
        const inView = async (selector) => {
            const handle = await page.$(selector);
            return handle.evaluate((element) => {
                const box = element.getBoundingClientRect();
                const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
                const shown = hit === element || element.contains(hit) || hit?.closest('label')?.contains(element);
                return shown && box.top >= 0 && box.bottom <= window.innerHeight;
            });
        };
        for (const control of ['#site input[value="3"]', '#infill', '#quality', '#group input[value="0"]']) {
            const handle = await page.$(control);
            await handle.evaluate((element) => element.scrollIntoView({ block: 'center' }));
            const before = await page.$eval('#table', (table) => table.value);
            await handle.tap();
            if (control.includes('input')) {
                await page.waitForFunction((text) => document.getElementById('table').value !== text, {}, before);
                assert.ok(await inView(control), `${control} at ${width} px`);
            }
            assert.ok(await inView('#chart'), `the chart with ${control} at ${width} px`);
        }
        await saveScreenshot(page, `norvex-selection-changed-${width}x${height}.png`);
        // "Sa/g" over the plot's top left corner, "T (s)" under its right end, in ink.
        await page.evaluate(() => window.scrollTo(0, 0));
        const painted = await paintedPixels(page, await chartBox(page));
        // Inside the canvas's own border.
        const black = pixelsWhere(painted, ([r, g, b]) => r < 90 && g < 90 && b < 90).filter(
            ([x, y]) => x > 3 && y > 3 && x < painted.width - 4 && y < painted.height - 4,
        );
        const rows = new Map();
        for (const [x, y] of black) rows.set(y, (rows.get(y) ?? 0) + 1);
        const frameRows = [...rows].filter(([, count]) => count > painted.width / 2).map(([y]) => y);
        const [top, bottom] = [Math.min(...frameRows), Math.max(...frameRows)];
        const columns = new Map();
        for (const [x] of black) columns.set(x, (columns.get(x) ?? 0) + 1);
        const frameLeft = Math.min(...[...columns].filter(([, count]) => count > (bottom - top) / 2).map(([x]) => x));
        const inkAbove = black.filter(([x, y]) => y < top - 2 && x > frameLeft + 1 && x < frameLeft + 40);
        const inkBelowLabels = black.filter(([x, y]) => y > bottom + 18 && x > painted.width * 0.8);
        assert.ok(inkAbove.length > 20, `${inkAbove.length} pixels of "Sa/g" at ${width} px`);
        assert.ok(inkBelowLabels.length > 20, `${inkBelowLabels.length} pixels of "T (s)" at ${width} px`);

        await page.close();
    }
});
