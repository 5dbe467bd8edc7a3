// The readout's marker follows the pointer on its own layer: a move leaves the chart's
// curves as they were drawn, and moves that come faster than frames are drawn once a frame.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { openBrowser } from './browser.mjs';
import { chartBox, openNorvex, readout } from './page-driving.mjs';

let session;

before(async () => {
    session = await openBrowser();
});

after(async () => {
    await session?.close();
});

const nextFrame = (page) =>
    page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));

// A digest of the chart's own bitmap, and where the marker's red shows on the page (its
// columns, in CSS pixels from the chart's left edge).
const chartPixels = (page) =>
    page.$eval('#chart', async (canvas) => {
        const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
        return Array.from(new Uint8Array(await crypto.subtle.digest('SHA-256', data)), (byte) =>
            byte.toString(16),
        ).join('');
    });

async function redColumns(page, box) {
    const shot = await page.screenshot({ clip: box, encoding: 'binary', type: 'png' });
    return page.evaluate(
        async (bytes) => {
            const image = await createImageBitmap(new Blob([new Uint8Array(bytes)], { type: 'image/png' }));
            const canvas = new OffscreenCanvas(image.width, image.height);
            const context = canvas.getContext('2d');
            context.drawImage(image, 0, 0);
            const { data, width } = context.getImageData(0, 0, image.width, image.height);
            const columns = new Set();
            for (let i = 0; i < data.length; i += 4)
                if (data[i] > 200 && data[i + 1] < 60 && data[i + 2] < 60) columns.add((i / 4) % width);
            return [...columns].sort((a, b) => a - b);
        },
        [...shot],
    );
}

test("a pointer move paints the marker where it reads, and leaves the chart's curves untouched", async () => {
    const page = await openNorvex(session);
    const box = await chartBox(page);
    await page.mouse.move(box.x + 0.3 * box.width, box.y + box.height / 2);
    await nextFrame(page);
    const before = await chartPixels(page);
    for (const fraction of [0.4, 0.6]) {
        const x = box.x + fraction * box.width;
        await page.mouse.move(x, box.y + box.height / 2);
        await nextFrame(page);
        assert.match(await readout(page), /^ \( \d\.\d{3} : \d\.\d{3} \)$/);
        const red = await redColumns(page, box);
        assert.ok(red.length > 0, 'the marker shows');
        const middle = (red[0] + red[red.length - 1]) / 2;
        assert.ok(Math.abs(middle - (x - box.x)) <= 3, `marker at ${middle}, pointer at ${x - box.x}`);
    }
    assert.equal(await chartPixels(page), before, "the chart's own bitmap is as it was");
    await page.close();
});

test('moves that come many to a frame set each readout and paint the marker once', async () => {
    const page = await openNorvex(session);
    const box = await chartBox(page);
    const { readings, arcs } = await page.evaluate(({ x: left, y: top, width, height }) => {
        const chart = document.getElementById('chart');
        let arcs = 0;
        const arc = CanvasRenderingContext2D.prototype.arc;
        CanvasRenderingContext2D.prototype.arc = function (...args) {
            ++arcs;
            return arc.apply(this, args);
        };
        const readings = [];
        for (let i = 1; i <= 10; ++i) {
            chart.dispatchEvent(
                new PointerEvent('pointermove', {
                    clientX: left + (i * width) / 12,
                    clientY: top + height / 2,
                    bubbles: true,
                }),
            );
            readings.push(document.getElementById('readout').value);
        }
        return new Promise((resolve) =>
            requestAnimationFrame(() => requestAnimationFrame(() => resolve({ readings, arcs }))),
        );
    }, box);
    assert.equal(new Set(readings).size, 10, 'every move has its own readout');
    assert.equal(arcs, 1, 'one marker painted');
    await page.close();
});
