// Writes the initial choices' page into the built index.html, from the site's own engine and
// drawing code run in Node: the selection controls for every address, and the table, its
// chart (as SVG) and the chosen system's name for the first paint of an address that asks for
// the initial choices. The page's inline script, which picks between them before the first
// frame, is allowed by its digest in the page's content security policy.
import { createHash } from 'node:crypto';
import { readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { createSvgElement, escaped, markupDocument } from './svg-markup.mjs';

const [site] = process.argv.slice(2);
const siteModule = (name) => import(pathToFileURL(join(site, name)).href);
globalThis.document = markupDocument;
const { formatAddress } = await siteModule('address.js');
const { drawChart, MaxPeriod } = await siteModule('chart-drawing.js');
const { SvgSurface } = await siteModule('chart-surfaces.js');
const { loadEngine } = await siteModule('engine.js');

// The chart's drawing size in its own pixels, in the canvas's proportions; scaled to fit.
const ChartPixels = { width: 660, height: 450 };
// Far below what a screen shows: the thinned curve draws as the whole one.
const CurvePixels = 0.1;
const RadioGroups = ['zone', 'group', 'site'];

const engine = await loadEngine(await readFile(join(site, 'norvex.wasm')));
const { lists, initial } = engine.lists();
const { curve, table } = engine.recompute(initial);

const radios = (name) =>
    lists[name]
        .map(
            (item, index) =>
                `<label><input type="radio" name="${name}" value="${index}"${index === initial[name] ? ' checked' : ''} /> ${escaped(item)}</label>`,
        )
        .join('');
const options = (name) =>
    lists[name]
        .map(
            (item, index) =>
                `<option value="${index}"${index === initial[name] ? ' selected' : ''}>${escaped(item)}</option>`,
        )
        .join('');

// The points of `pairs` (period, ordinate) that the line through the others, drawn in
// `frame`, would miss by more than CurvePixels (Douglas and Peucker's simplification).
function thinned(pairs, frame) {
    const points = [];
    for (let i = 0; i < pairs.length; i += 2) points.push([frame.xOf(pairs[i]), frame.yOf(pairs[i + 1])]);
    const kept = new Set([0, points.length - 1]);
    const keep = (first, last) => {
        const [x0, y0] = points[first];
        const [x1, y1] = points[last];
        const length = Math.hypot(x1 - x0, y1 - y0);
        let farthest = -1;
        let distance = CurvePixels;
        for (let i = first + 1; i < last; ++i) {
            const [x, y] = points[i];
            const off = Math.abs((x1 - x0) * (y0 - y) - (x0 - x) * (y1 - y0)) / length;
            if (off > distance) [farthest, distance] = [i, off];
        }
        if (farthest < 0) return;
        kept.add(farthest);
        keep(first, farthest);
        keep(farthest, last);
    };
    keep(0, points.length - 1);
    return Float64Array.from([...kept].sort((a, b) => a - b).flatMap((i) => [pairs[2 * i], pairs[2 * i + 1]]));
}

function chartMarkup() {
    const view = (drawn) => ({
        curve: drawn,
        liveLabel: '',
        pins: [],
        marker: null,
        periods: { lower: 0, upper: MaxPeriod },
        ordinates: null,
        band: null,
    });
    const attributes = {
        id: 'first-chart',
        viewBox: `0 0 ${ChartPixels.width} ${ChartPixels.height}`,
        'aria-hidden': 'true',
    };
    // The frame, the same for the thinned curve: the extremes are among the points kept.
    const frame = drawChart(new SvgSurface(createSvgElement(attributes)), ChartPixels, view(curve));
    const svg = createSvgElement(attributes);
    drawChart(new SvgSurface(svg), ChartPixels, view(thinned(curve, frame)));
    return svg.outerHTML;
}

// `html` with `inner` put at the end of the element opened by `opening`, which must be there
// once and closed by the first `</tag>` after it.
function filled(html, opening, inner) {
    const start = html.indexOf(opening);
    if (start < 0 || html.indexOf(opening, start + 1) >= 0) throw new Error(`index.html: not one ${opening}`);
    const tag = opening.slice(1).split(/[\s>]/)[0];
    const end = html.indexOf(`</${tag}>`, start);
    return html.slice(0, end) + inner + html.slice(end);
}

const index = join(site, 'index.html');
let html = await readFile(index, 'utf8');
for (const name of RadioGroups) html = filled(html, `<fieldset id="${name}"`, radios(name));
for (const name of ['system', 'quality', 'infill', 'step']) html = filled(html, `<select id="${name}"`, options(name));
html = filled(
    html,
    '<output id="system-chosen"',
    `${escaped(lists.system[initial.system])} <span>· ${escaped(engine.behaviourLabel(initial.system))}</span>`,
);
// The parser drops one line break right after <textarea>: the table's first line stays whole.
html = filled(html, '<textarea id="table"', `\n${escaped(table.replaceAll('\r\n', '\n'))}`);
html = html.replace('<canvas id="chart"', `${chartMarkup()}<canvas id="chart"`);
html = html.replace(
    '<html lang="fr"',
    `<html lang="fr" data-initial-query="${escaped(formatAddress(lists, initial, []))}"`,
);

const scripts = [...html.matchAll(/<script>([\s\S]*?)<\/script>/g)].map(([, script]) => script);
const digests = scripts.map((script) => `'sha256-${createHash('sha256').update(script).digest('base64')}'`);
if (!html.includes("script-src 'self'")) throw new Error(`${index}: no script-src 'self'`);
html = html.replace("script-src 'self'", ["script-src 'self'", ...digests].join(' '));
await writeFile(index, html);
