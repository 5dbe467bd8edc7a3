// The page as it first paints for one selection: its controls set, its table, its chart as SVG
// and the chosen system's name written into the page's HTML, by the engine, without a browser.
// The build writes the initial choices' page with it, the service worker an address's own: the
// page's head script shows them only at the address named in data-initial-query.
import { drawChart, layOut, MaxPeriod } from '../site/chart-drawing.js';
import { SvgSurface } from '../site/chart-surfaces.js';
import { escaped, ListBoxes, optionsMarkup, RadioGroups, radiosMarkup, systemChosenMarkup } from '../site/controls.js';
import { createSvgElement } from './svg-markup.js';

// The chart's drawing size in its own pixels, in the canvas's proportions; scaled to fit.
const ChartPixels = { width: 660, height: 450 };
// Far below what a screen shows: the thinned curve draws as the whole one.
const CurvePixels = 0.1;
const PictureId = 'first-chart';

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

function chartMarkup(curve) {
    const view = (drawn) => ({
        curve: drawn,
        liveLabel: '',
        pins: [],
        marker: null,
        periods: { lower: 0, upper: MaxPeriod },
        ordinates: null,
        axisTitles: true,
        band: null,
    });
    const attributes = {
        id: PictureId,
        viewBox: `0 0 ${ChartPixels.width} ${ChartPixels.height}`,
        'aria-hidden': 'true',
    };
    // The frame, the same for the thinned curve: the extremes are among the points kept.
    const svg = createSvgElement(attributes);
    const frame = layOut(new SvgSurface(svg), ChartPixels, view(curve));
    drawChart(new SvgSurface(svg), ChartPixels, view(thinned(curve, frame)));
    return svg.outerHTML;
}

// The one index in `html` where `text` is, else an error.
function onlyIndex(html, text) {
    const at = html.indexOf(text);
    if (at < 0 || html.indexOf(text, at + 1) >= 0) throw new Error(`index.html: not one ${text}`);
    return at;
}

// `html` with what the element opened by `opening` holds after its start tag (after its
// legend for a fieldset) up to its first `</tag>` replaced by `inner`: the same on the page
// as written and on a page already filled.
function withInner(html, opening, inner) {
    const tag = opening.slice(1).split(/[\s>]/)[0];
    let start = html.indexOf('>', onlyIndex(html, opening)) + 1;
    if (tag === 'fieldset' && html.startsWith('<legend', start)) start = html.indexOf('</legend>', start) + 9;
    const end = html.indexOf(`</${tag}>`, start);
    return html.slice(0, start) + inner + html.slice(end);
}

// `html` with `svg` as the chart's picture, in place of the one it has.
function withPicture(html, svg) {
    const canvas = onlyIndex(html, '<canvas id="chart"');
    const start = html.lastIndexOf(`<svg id="${PictureId}"`, canvas);
    const end = start < 0 ? canvas : html.indexOf('</svg>', start) + 6;
    return html.slice(0, start < 0 ? canvas : start) + svg + html.slice(end);
}

// `page` (index.html, as written or already filled) filled for `selection` (list positions),
// shown at the address whose query is `query`; null where the engine refuses the selection.
/**
 * @param {string} page
 * @param {import('../site/engine.js').Engine} engine
 * @param {any} lists the engine's lists, as Engine.lists gives them
 * @param {import('../site/engine.js').SteppedSelection} selection
 * @param {string} query
 */
export function firstPage(page, engine, lists, selection, query) {
    const { curve, table, refusal } = engine.recompute(selection);
    if (refusal !== undefined) return null;
    let html = page;
    for (const name of RadioGroups)
        html = withInner(html, `<fieldset id="${name}"`, radiosMarkup(name, lists[name], selection[name]));
    for (const name of ListBoxes)
        html = withInner(html, `<select id="${name}"`, optionsMarkup(lists[name], selection[name]));
    html = withInner(
        html,
        '<output id="system-chosen"',
        systemChosenMarkup(lists.system[selection.system], engine.behaviourLabel(selection.system)),
    );
    // The parser drops one line break right after <textarea>: the table's first line stays whole.
    html = withInner(html, '<textarea id="table"', `\n${escaped(table.replaceAll('\r\n', '\n'))}`);
    html = withPicture(html, chartMarkup(curve));
    return html.replace(
        /<html lang="fr"(?: data-initial-query="[^"]*")?/,
        `<html lang="fr" data-initial-query="${escaped(query)}"`,
    );
}
