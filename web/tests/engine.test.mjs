// The engine compiled to WebAssembly against the native norvex-table: the same bytes for
// tables in both formats and for readouts, over selections that reach every list item.
import assert from 'node:assert/strict';
import { before, test } from 'node:test';

import { nativeReadouts, nativeTable, selectionOptions } from './support/native.mjs';
import { loadSiteEngine, siteModule } from './support/site-engine.mjs';

const { List, Lists, TableFormat } = await siteModule('engine.js');

let engine;
let lists;

before(async () => {
    ({ engine, lists } = await loadSiteEngine());
});

// 64 selections: every zone, group and site together, the systems and Q values in turn.
function* selections() {
    for (let i = 0; i < 64; ++i)
        yield { zone: i % 4, group: (i >> 2) % 4, site: (i >> 4) % 4, system: (i * 5) % 21, quality: (i * 3) % 8 };
}

const Periods = [
    '0',
    '0.01',
    '0.1',
    '0.15',
    '0.4372',
    '0.5',
    '1.23',
    '2.9999999999999996',
    '3',
    '3.0000000000000004',
    '4.999999999999938',
    '5',
    '5.6',
    '9.999999999999998',
    '10',
];

test("the lists and the initial choices are the window's", () => {
    assert.deepEqual(lists.zone, ['I', 'IIA', 'IIB', 'III']);
    assert.equal(lists.system.length, 21);
    assert.deepEqual(lists.quality, ['1.00', '1.05', '1.10', '1.15', '1.20', '1.25', '1.30', '1.35']);
    assert.deepEqual(lists.step, ['1', '0.5', '0.1', '0.05', '0.01']);
    const initial = Object.values(Lists).map((list) => engine.list(list).initial);
    assert.deepEqual(initial, [1, 1, 2, 1, 4, 1, 4]);
});

test("the site codes are norvex-table's --site values, and name the site in a curve's label", () => {
    const codes = engine.list(List.SiteCode);
    assert.deepEqual(codes, { items: ['S1', 'S2', 'S3', 'S4'], initial: 2 });
    codes.items.forEach((code, site) =>
        assert.equal(
            engine.selectionLabel({ zone: 1, group: 1, site, system: 1, quality: 4 }),
            `IIA · 1B · ${code} · R 3.5 · Q 1.20`,
        ),
    );
});

test("every table, SAP and STAAD, has norvex-table's bytes", () => {
    for (const selection of selections()) {
        for (let step = 0; step < lists.step.length; ++step) {
            const chosen = { ...selection, step };
            const result = engine.recompute(chosen);
            assert.equal(result.refusal, undefined);
            assert.equal(result.curve.length, 2 * 501);
            const options = selectionOptions(lists, chosen);
            const sap = nativeTable(options, 'sap');
            assert.equal(Buffer.from(result.table, 'latin1').compare(sap), 0, options.join(' '));
            // The page saves its text area's text, whose lines end with '\n' alone.
            const page = result.table.replaceAll('\r\n', '\n');
            assert.deepEqual(Buffer.from(engine.fileBytes(page, TableFormat.Sap).bytes), sap, options.join(' '));
            assert.deepEqual(
                Buffer.from(engine.fileBytes(page, TableFormat.Staad).bytes),
                nativeTable(options, 'staad'),
                options.join(' '),
            );
        }
    }
});

test("readouts have norvex-table's text at the same periods", () => {
    for (const selection of selections()) {
        const chosen = { ...selection, step: 4 };
        engine.recompute(chosen);
        const readouts = Periods.map((period) => `${engine.readout(Number(period)).text}\n`).join('');
        assert.equal(readouts, nativeReadouts(selectionOptions(lists, chosen), Periods));
    }
});

test("the curve is the chart's 501 points from 0 to 5 s", () => {
    const { curve } = engine.recompute({ zone: 1, group: 1, site: 2, system: 1, quality: 4, step: 0 });
    assert.equal(curve[0], 0);
    assert.equal(curve[1], 0.25);
    assert.equal(curve[2 * 500], 4.999999999999938);
});

test('typed periods: a comma or a point, refusals in French', () => {
    assert.equal(engine.typedPeriod('0,43').period, 0.43);
    assert.equal(engine.typedPeriod(' 0.43 ').period, 0.43);
    assert.equal(Object.is(engine.typedPeriod('-0').period, 0), true);
    assert.match(engine.typedPeriod('').refusal, /^Tapez une période/);
    assert.match(engine.typedPeriod('1e1').refusal, /n'est pas une période/);
    assert.match(engine.typedPeriod('10.5').refusal, /entre 0 et 10 s/);
});

test("the page's own text is saved as typed, or refused", () => {
    const cases = [
        { text: 'a\nb', format: TableFormat.Sap, bytes: [0x61, 13, 10, 0x62] },
        { text: 'é€…\n', format: TableFormat.Sap, bytes: [0xe9, 0x80, 0x85, 13, 10] },
        { text: '0.1 0.2\n\n0.3\t0.4', format: TableFormat.Staad, bytes: [...Buffer.from('0.1 0.2; 0.3 0.4\r\n')] },
        {
            text: 'x\nĀ',
            format: TableFormat.Sap,
            refusal: 'Le caractère « Ā » (U+0100) de la ligne 2 ne peut pas être enregistré en Windows-1252.',
        },
        {
            text: '😀',
            format: TableFormat.Sap,
            refusal: 'Le caractère « 😀 » (U+1F600) de la ligne 1 ne peut pas être enregistré en Windows-1252.',
        },
        {
            text: '0.1 0.2\nfin',
            format: TableFormat.Staad,
            refusal: "La ligne 2 n'est pas une période suivie d'une valeur : « fin ».",
        },
        { text: '', format: TableFormat.Sap, refusal: "La page est vide : il n'y a rien à enregistrer." },
        { text: '\n \n', format: TableFormat.Staad, refusal: "La page est vide : il n'y a rien à enregistrer." },
        {
            text: '0 0.25\n-0.5 0.100\n',
            format: TableFormat.Staad,
            refusal: 'La période « -0.5 » de la ligne 2 est négative : une période est positive ou nulle.',
        },
    ];
    for (const { text, format, bytes, refusal } of cases) {
        const file = engine.fileBytes(text, format);
        if (refusal) assert.deepEqual(file, { refusal }, text);
        else assert.deepEqual([...file.bytes], bytes, text);
    }
});

test('pairs for a spreadsheet, with a decimal comma', () => {
    assert.deepEqual(engine.spreadsheetText('0.430    0.118\r\n\n1 2\n'), { text: '0,430\t0,118\n1\t2\n' });
    assert.match(engine.spreadsheetText('0.1\n').refusal, /^La ligne 1 n'est pas/);
});
