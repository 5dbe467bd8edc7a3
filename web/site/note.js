// The calculation note laid out from the engine's document: its first A4 page (the title block,
// the selections in words, the values, the formula's ranges, the chart's curves when some are
// pinned, the 0.1 s table) with the chart in SVG at full range and from Sa/g = 0, pinned curves
// included, whatever the zoom on screen; then the pages on the static method and the checks.
import { drawChart, MaxPeriod } from './chart-drawing.js';
import { SvgSurface } from './chart-surfaces.js';

// A block of the engine's note document (engine/NoteDocument.h).
/** @typedef {{ kind: string, texts: string[], rows: string[][] }} NoteBlock */

// The chart is laid out at this size in its own pixels, then scaled to the note's width.
const ChartPixels = { width: 640, height: 200 };
const TableColumns = 4;
const TableColumnGap = ' '.repeat(8);

function element(tag, className, text) {
    const made = document.createElement(tag);
    if (className) made.className = className;
    if (text !== undefined) made.textContent = text;
    return made;
}

// A formula whose "^{...}" parts are raised exponents.
function formula(text) {
    const shown = element('span', 'formula');
    for (const [i, part] of text.split(/\^\{([^}]*)\}/).entries())
        shown.append(i % 2 === 0 ? document.createTextNode(part) : element('sup', '', part));
    return shown;
}

function chartPicture(curve, liveLabel, pins) {
    const svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
    svg.setAttribute('viewBox', `0 0 ${ChartPixels.width} ${ChartPixels.height}`);
    svg.setAttribute('role', 'img');
    svg.setAttribute('aria-label', 'Graph du spectre de la note');
    svg.classList.add('note-chart');
    drawChart(new SvgSurface(svg), ChartPixels, {
        curve,
        liveLabel,
        pins,
        marker: null,
        periods: { lower: 0, upper: MaxPeriod },
        ordinates: null,
        fromZero: true,
        band: null,
    });
    return svg;
}

// The table's lines down one column after another, each row of columns one text in fixed
// pitch, so that a text extraction keeps every line whole.
function tableRows(lines, columnCaption) {
    const perColumn = Math.ceil(lines.length / TableColumns);
    const caption = columnCaption.padEnd(lines[0]?.length ?? 0);
    const rows = [element('div', 'table-captions', Array(TableColumns).fill(caption).join(TableColumnGap).trimEnd())];
    for (let row = 0; row < perColumn; ++row) {
        const columns = [];
        for (let at = row; at < lines.length; at += perColumn) columns.push(lines[at]);
        rows.push(element('div', 'table-row', columns.join(TableColumnGap)));
    }
    return rows;
}

// The title block's fields, each label then what was typed (as text, cut with "…" by its
// style where it does not fit), or a blank ruled for a pen.
function titleBlock(fields) {
    const block = element('div', 'note-title-block');
    for (const [label, text] of fields)
        block.append(element('span', 'note-field-label', `${label} :`), element('span', 'note-field', text));
    return block;
}

// A region a narrow screen scrolls sideways, its columns kept: the keyboard scrolls it too.
function scrolled(region) {
    region.tabIndex = 0;
    return region;
}

// The chart's curves, the live one then the pinned ones, each with its values, under the
// captions of their columns (the first of `lines`).
/** @param {string} caption @param {string[][]} lines */
function curveList(caption, lines) {
    const [columns, ...rows] = lines;
    const list = element('div', 'note-curves');
    list.append(element('p', 'note-quiet note-curves-caption', caption));
    const table = scrolled(element('div', 'note-curve-table'));
    for (const cells of [columns, ...rows]) {
        const row = element('div', cells === columns ? 'note-curve-row note-curve-captions' : 'note-curve-row');
        row.append(...cells.map((cell) => element('span', '', cell)));
        table.append(row);
    }
    list.append(table);
    return list;
}

function line(className, ...children) {
    const made = element('div', className);
    made.append(...children);
    return made;
}

// A grid of cells, each row's cells after one another, those of `quiet` columns quiet.
function grid(className, rows, quiet = []) {
    const made = element('div', className);
    for (const cells of rows) made.append(...cells.map((cell, i) => element('span', quiet[i] ?? '', cell)));
    return made;
}

// The levels the page on the equivalent static method holds below its formulas and checks.
const MostNoteLevels = 20;

// The elements of a block of the document, but a result table's, which pages lay out. `chart`
// draws the chart's picture.
/** @param {NoteBlock} block @param {() => SVGSVGElement} [chart] @returns {Element[]} */
function blockElements({ kind, texts, rows }, chart) {
    switch (kind) {
        case 'header': {
            const header = element('header', 'note-header');
            header.append(
                element('h2', 'note-title', texts[0]),
                element('span', 'note-program', texts[1]),
                element('span', 'note-subtitle', texts[2]),
            );
            return [header];
        }
        case 'titleBlock':
            return [titleBlock(rows)];
        case 'heading':
            return [element('h3', '', texts[0])];
        case 'labelled':
            return [
                grid(
                    'note-selection',
                    rows.map(([label, text]) => [`${label} :`, text]),
                    ['', 'note-chosen'],
                ),
            ];
        case 'values':
            return [
                grid(
                    'note-values',
                    rows.map(([symbol, value, meaning]) => [symbol, '=', value, meaning]),
                    ['', '', '', 'note-quiet'],
                ),
            ];
        case 'ranges': {
            const ranges = element('div', 'note-ranges');
            for (const [periods, text] of rows) ranges.append(element('span', '', periods), formula(text));
            return [ranges];
        }
        case 'chart': {
            const [caption, readout, curvesCaption] = texts;
            const foot = element('div', 'note-chart-foot');
            foot.append(element('span', 'note-quiet', caption));
            if (readout) foot.append(element('span', 'note-readout', readout));
            return [chart(), foot, ...(rows.length > 0 ? [curveList(curvesCaption, rows)] : [])];
        }
        case 'table': {
            const table = scrolled(element('div', 'note-table'));
            table.append(
                ...tableRows(
                    rows.map(([text]) => text),
                    texts[0],
                ),
            );
            return [table];
        }
        case 'footnote':
            return [element('p', 'note-quiet note-footnote', texts[0])];
        case 'formula':
            return [line('note-static-line', formula(texts[0]))];
        case 'check':
            return [line('note-static-line', texts[0])];
        case 'factor':
            return [line('note-static-line note-factor', texts[0])];
        case 'levels': {
            const [header, ...levels] = rows;
            const table = element('table', 'note-levels');
            for (const cells of [header, ...levels.slice(0, MostNoteLevels)]) {
                const row = element('tr');
                row.append(...cells.map((cell) => element(cells === header ? 'th' : 'td', '', cell)));
                table.append(row);
            }
            const leftOut = levels.length - MostNoteLevels;
            return [
                line('note-static-line', formula(texts[0])),
                table,
                ...(leftOut > 0 ? [element('p', 'note-quiet', texts[1].replace('%1', String(leftOut)))] : []),
            ];
        }
        default:
            return [];
    }
}

// The rows a page on the checks holds under its header and title block; a block's title and its
// header row count for three.
const ChecksRowsPerPage = 58;

// The result tables on as many sheets as they need, each opening with `opening` (the header and
// the title block); a table cut by a sheet goes on under its part's title.
function checksSheets(opening, tables) {
    const sheets = [];
    let sheet = null;
    let room = 0;
    const newSheet = () => {
        sheet = element('article', 'sheet checks-note');
        sheet.append(...opening.flatMap((block) => blockElements(block)));
        sheets.push(sheet);
        room = ChecksRowsPerPage;
    };
    const newTable = ({ texts, rows }, continued) => {
        const table = element('table', 'note-levels');
        table.append(element('caption', '', continued ? texts[1] : texts[0]));
        const head = element('tr');
        head.append(...rows[0].map((cell) => element('th', '', cell)));
        table.append(head);
        sheet.append(table);
        room -= 3;
        return table;
    };
    for (const block of tables) {
        if (sheet === null || room < 4) newSheet();
        let table = newTable(block, false);
        for (const cells of block.rows.slice(1)) {
            if (room < 1) {
                newSheet();
                table = newTable(block, true);
            }
            const row = element('tr');
            row.append(...cells.map((cell) => element('td', '', cell)));
            table.append(row);
            room -= 1;
        }
    }
    return sheets;
}

// The document's blocks page by page: the first page's, then each named page's after its break.
/** @param {NoteBlock[]} blocks */
function pagesOf(blocks) {
    /** @type {Record<string, NoteBlock[]>} */
    const pages = { first: [] };
    let page = pages.first;
    for (const block of blocks) {
        if (block.kind === 'pageBreak') pages[block.texts[0]] = page = [];
        else page.push(block);
    }
    return pages;
}

// Fills the note's `sheet`, `staticSheet` (hidden without a page on the static method) and
// `checksFrame` (a sheet a page on the checks, none without) from the engine's `blocks`; `curve`,
// its `liveLabel` and `pins` ({ curve, label }) as the chart shows them.
export function writeNote({ sheet, staticSheet, checksFrame }, blocks, { curve, liveLabel, pins }) {
    const pages = pagesOf(blocks);
    const chart = () => chartPicture(curve, liveLabel, pins);
    sheet.replaceChildren(...pages.first.flatMap((block) => blockElements(block, chart)));
    staticSheet.hidden = pages.static === undefined;
    staticSheet.replaceChildren(...(pages.static ?? []).flatMap((block) => blockElements(block)));
    const checks = pages.checks ?? [];
    checksFrame.replaceChildren(
        ...checksSheets(
            checks.filter(({ kind }) => kind !== 'resultTable'),
            checks.filter(({ kind }) => kind === 'resultTable'),
        ),
    );
}
