// The readout's marker follows the pointer on its own layer: a move leaves the chart's
// curves as they were drawn, and moves that come faster than frames are drawn once a frame.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { openBrowserWithModules } from './support/browser.mjs';
import { sharedBrowser } from './support/fixtures.mjs';
import { chartBox, openNorvex, readout } from './support/page-driving.mjs';

const session = sharedBrowser(openBrowserWithModules);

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

// The columns, in CSS pixels from the chart's left edge, where the marks' canvas holds any
// paint at all, the faintest smoothing included.
const markedColumns = (page) =>
    page.$eval('.chart-marks', (canvas) => {
        const { data, width } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
        const ratio = canvas.width / canvas.clientWidth;
        const columns = new Set();
        for (let i = 3; i < data.length; i += 4)
            if (data[i] > 0) columns.add(Math.floor((((i - 3) / 4) % width) / ratio));
        return [...columns].sort((a, b) => a - b);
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

test("a pointer move paints the marker where it reads, and leaves the chart's curves untouched; off the curve it goes", async () => {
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
        // Nothing of the markers before, not even their smoothed edges.
        const marked = await markedColumns(page);
        assert.ok(
            marked.every((column) => Math.abs(column - (x - box.x)) <= 6),
            `paint at columns ${marked.join(', ')}, pointer at ${x - box.x}`,
        );
    }
    assert.equal(await chartPixels(page), before, "the chart's own bitmap is as it was");
    // Left of the period axis: a period below 0, no ordinate, no marker.
    await page.mouse.move(box.x + 2, box.y + box.height / 2);
    await nextFrame(page);
    assert.match(await readout(page), /^ \( -\d\.\d{3} : — \)$/);
    assert.deepEqual(await redColumns(page, box), [], 'no marker left behind');
    await page.close();
});

test("a drag's zoom band shows while it is drawn and goes, all of it, once the zoom is made", async () => {
    const page = await openNorvex(session);
    const box = await chartBox(page);
    const [from, to] = [0.3, 0.6].map((fraction) => box.x + fraction * box.width);
    await page.mouse.move(from, box.y + 0.3 * box.height);
    await page.mouse.down();
    await page.mouse.move(to, box.y + 0.7 * box.height, { steps: 5 });
    await nextFrame(page);
    const during = await markedColumns(page);
    assert.ok(during[0] <= from - box.x && during.at(-1) >= to - box.x, `band over ${during[0]}..${during.at(-1)}`);
    await page.mouse.up();
    await nextFrame(page);
    const marked = await markedColumns(page);
    assert.ok(
        marked.every((column) => Math.abs(column - (to - box.x)) <= 6),
        `paint at columns ${marked[0]}..${marked.at(-1)} after the zoom, pointer at ${to - box.x}`,
    );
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

test('a pointer move lays out the readout alone, at every width, not the page around it', async () => {
    for (const options of [{}, { width: 360, height: 740, touch: true }]) {
        const page = await openNorvex(session, options);
        const box = await chartBox(page);
        await page.mouse.move(box.x + 0.2 * box.width, box.y + box.height / 2);
        await nextFrame(page);
        await page.tracing.start({ categories: ['devtools.timeline'] });
        for (const fraction of [0.3, 0.5, 0.7]) {
            await page.mouse.move(box.x + fraction * box.width, box.y + box.height / 2);
            await nextFrame(page);
        }
        const layouts = JSON.parse(Buffer.from(await page.tracing.stop()).toString())
            .traceEvents.filter((event) => event.name === 'Layout' && event.args?.beginData)
            .map(({ args: { beginData } }) => ({ partial: beginData.partialLayout, objects: beginData.totalObjects }));
        const width = options.width ?? 1280;
        assert.ok(layouts.length >= 3, `${width} px: ${layouts.length} layouts for three readouts`);
        // The field, its inner editor and its text.
        for (const layout of layouts) assert.deepEqual(layout, { partial: true, objects: 3 }, `${width} px`);
        await page.close();
    }
});

test('the marker on its own layer is cut where the whole chart cuts it: at the plot edges, and under the legend', async () => {
    const page = await openNorvex(session);
    const { compared, worst, where, underLegend } = await page.evaluate(async () => {
        const { drawChart, drawMarks } = await import('./modules/chart-drawing.js');
        const { CanvasSurface } = await import('./modules/chart-surfaces.js');
        const size = { width: 400, height: 280 };
        const newCanvas = () => Object.assign(document.createElement('canvas'), size);
        const context = (canvas) => canvas.getContext('2d', { willReadFrequently: true });
        const pixels = (canvas) => context(canvas).getImageData(0, 0, size.width, size.height).data;
        const curve = Float64Array.from([0, 0.2, 1, 0.6, 2, 0.4, 5, 0.1]);
        // Fixed ordinates, as a zoom has them: the marker never moves the axis here.
        const view = {
            curve,
            liveLabel: 'Courbe',
            pins: [],
            marker: null,
            periods: { lower: 0, upper: 5 },
            ordinates: { lower: 0, upper: 1 },
            band: null,
        };
        const chart = newCanvas();
        const frame = drawChart(new CanvasSurface(context(chart)), size, view, { marks: false });
        const { left, top, width, height } = frame.area;
        const markerAt = (x, y) => [frame.periodAt(x), frame.valueAt(y)];

        // Pixel positions across every edge of the plot: the chart with its marker against the
        // chart under the marker's own layer.
        const positions = [];
        for (let x = left - 5; x <= left + width + 5; ++x)
            for (const y of [top, top + 2, top + height / 2, top + height - 2, top + height]) positions.push([x, y]);
        for (let y = top - 5; y <= top + height + 5; ++y)
            for (const x of [left, left + 2, left + width / 2, left + width - 2, left + width]) positions.push([x, y]);
        let worst = 0;
        let where = null;
        for (const [x, y] of positions) {
            const marked = { ...view, marker: markerAt(x, y) };
            const whole = newCanvas();
            drawChart(new CanvasSurface(context(whole)), size, marked);
            const layered = newCanvas();
            drawMarks(new CanvasSurface(context(layered)), frame, marked);
            context(layered).globalCompositeOperation = 'destination-over';
            context(layered).drawImage(chart, 0, 0);
            const expected = pixels(whole);
            const seen = pixels(layered);
            for (let i = 0; i < seen.length; ++i) {
                const difference = Math.abs(seen[i] - expected[i]);
                if (difference > worst) {
                    worst = difference;
                    where = { x, y, pixel: [Math.floor(i / 4) % size.width, Math.floor(i / 4 / size.width)] };
                }
            }
        }

        // With a pinned curve the legend stands at the plot's top right, over the marker.
        const pinned = { ...view, pins: [{ curve: curve.map((value) => value * 0.8), label: 'Courbe épinglée' }] };
        const marks = newCanvas();
        drawMarks(new CanvasSurface(context(marks)), frame, {
            ...pinned,
            marker: markerAt(left + width - 20, top + 12),
        });
        const underLegend = pixels(marks).filter((value, i) => i % 4 === 3 && value > 0).length;
        return { compared: positions.length, worst, where, underLegend };
    });
    assert.ok(compared > 1000);
    // Smoothed edges blended over the chart once or twice differ by a rounding at most.
    assert.ok(worst <= 2, `the layered marker differs by ${worst} at ${JSON.stringify(where)}`);
    assert.equal(underLegend, 0, 'nothing of the marker painted under the legend');
    await page.close();
});
