// The page's module of the numbers it shares with the engine: each name asks the engine for
// what it says, whatever number the engine gives it.
import assert from 'node:assert/strict';
import { before, test } from 'node:test';

import { loadSiteEngine, siteModule } from './support/site-engine.mjs';

const { List, ReadoutKeys, TableFormat } = await siteModule('engine.js');

let engine;

before(async () => {
    ({ engine } = await loadSiteEngine());
});

test('each list by its name: its first and last items, its length and the item it opens on', () => {
    const expected = {
        Zone: ['I', 'III', 4, 1],
        Group: ['1A', '3', 4, 1],
        Site: ['S1: Site Rocheux', 'S4: Site Trés Meuble', 4, 2],
        System: [
            'Portique autostable sans remplissages en maçonnerie rigide',
            'Système comportant des transparences (étages souples)',
            21,
            1,
        ],
        Quality: ['1.00', '1.35', 8, 4],
        Infill: ['Léger', 'Dense', 2, 1],
        Step: ['1', '0.01', 5, 4],
        SiteCode: ['S1', 'S4', 4, 2],
        ExportProgram: ['SAP2000 / ETABS / SAFE', 'JSON', 9, 0],
        ExportProgramCode: ['sap', 'json', 9, 0],
        ExportProgramSuffix: ['txt', 'json', 9, 0],
        ExportUnit: ['Sa/g', 'Sa en m/s²', 2, 0],
        ExportUnitCode: ['g', 'ms2', 2, 0],
        ExportEnd: ["jusqu'à 5 s", "jusqu'à 10 s", 2, 0],
        ExportEndCode: ['5', '10', 2, 0],
        ExportStep: ['1', '0.005', 6, 4],
        ExportDigits: ['comme le tableau (2 chiffres significatifs)', 'cinq décimales', 2, 1],
        ExportDigitsCode: ['table', '5', 2, 1],
    };
    assert.deepEqual(Object.keys(List), Object.keys(expected));
    for (const [name, [first, last, length, initial]] of Object.entries(expected)) {
        const { items, initial: opening } = engine.list(List[name]);
        assert.deepEqual([items[0], items.at(-1), items.length, opening], [first, last, length, initial], name);
    }
});

test('each readout key by its name, from a pointer at 0.4372 s', () => {
    const expected = { ArrowLeft: 0.43, ArrowRight: 0.44, PageDown: 0.33, PageUp: 0.54, Home: 0, End: 5 };
    for (const [key, period] of Object.entries(expected))
        assert.equal(engine.keyedPeriod(0.4372, ReadoutKeys[key]), period, key);
});

test('each file format by its name', () => {
    const page = '0 0.25\n0.01 0.25\n';
    assert.equal(Buffer.from(engine.fileBytes(page, TableFormat.Sap).bytes).toString(), '0 0.25\r\n0.01 0.25\r\n');
    assert.equal(Buffer.from(engine.fileBytes(page, TableFormat.Staad).bytes).toString(), '0 0.25; 0.01 0.25\r\n');
});

test("the model's results by direction, and the decimal comma by its name", () => {
    // Mode 2 carries most of the mass in X, mode 1 in Y.
    const modes = 'mode T UX UY\n1 0.80 0.05 0.70\n2 0.60 0.75 0.10\n';
    const point = engine.modalMassText(modes).text;
    const comma = engine.modalMassText(modes, true).text;
    assert.ok(point.includes('0.8') && !point.includes('0,8'), point);
    assert.equal(comma, point.replace(/(\d)\.(\d)/g, '$1,$2'));
    assert.deepEqual(engine.modelResults().periods, [0.6, 0.8]);
});
