// The equivalent static method in the WebAssembly engine against the native norvex-table: the
// same table for the same inputs, over selections and inputs that reach every case and branch.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { before, test } from 'node:test';

import { NorvexTable, selectionOptions } from './support/native.mjs';
import { loadSiteEngine } from './support/site-engine.mjs';

let engine;
let lists;

before(async () => {
    ({ engine, lists } = await loadSiteEngine());
});

// The page's address names and the table tool's options for the same inputs.
const Options = {
    hauteur: '--height',
    cas: '--case',
    lx: '--length-x',
    ly: '--length-y',
    poids: '--weight',
    tx: '--model-period-x',
    ty: '--model-period-y',
    vx: '--modal-shear-x',
    vy: '--modal-shear-y',
};

function native(selection, texts) {
    // The step, which the method does not read, at the window's first.
    const options = ['--static', ...selectionOptions(lists, { ...selection, step: 4 })];
    for (const [name, option] of Object.entries(Options)) if (texts[name]) options.push(option, texts[name]);
    if (texts.niveaux) options.push('--levels', '-');
    return execFileSync(NorvexTable, options, { input: texts.niveaux ?? '', encoding: 'utf8' });
}

const Inputs = [
    { hauteur: '30.6', cas: '3', lx: '24', ly: '18', poids: '32000', tx: '0.70', ty: '0.90', vx: '3700', vy: '3000' },
    { hauteur: '12', poids: '5000' },
    { hauteur: '40', cas: '2', lx: '20', poids: '90000', vy: '400' },
    { hauteur: '200', cas: '1', poids: '1000000', tx: '4' },
    { cas: '4', lx: '2', niveaux: 'hi\tWi\n3\t1000\n6\t1200\n9\t800\n' },
    { niveaux: '3,5;1200\n7;1100\n10,5;900\n', vx: '200', ty: '0,3' },
];

test("the static method's table is norvex-table's for every case and branch", () => {
    for (let i = 0; i < 24; ++i) {
        const selection = {
            zone: i % 4,
            group: (i >> 2) % 4,
            site: (i >> 1) % 4,
            system: (i * 5) % 21,
            quality: (i * 3) % 8,
        };
        const texts = Inputs[i % Inputs.length];
        const { table, refusal } = engine.staticTable(selection, texts);
        assert.equal(refusal, undefined, JSON.stringify(texts));
        assert.equal(table, native(selection, texts), `${JSON.stringify(selection)} ${JSON.stringify(texts)}`);
    }
});

test('a spreadsheet gets decimal commas, and a refused input the French message', () => {
    const initial = { zone: 1, group: 1, site: 2, system: 1, quality: 4 };
    const { table } = engine.staticTable(initial, Inputs[1], true);
    assert.match(table, /\nhN \(m\)\t12,00\t12,00\n/);
    assert.doesNotMatch(table, /\./);
    assert.deepEqual(engine.staticTable(initial, { hauteur: '12', poids: 'x' }), {
        refusal: "« x » n'est pas un nombre : tapez le poids W en kN, par exemple 32000.",
    });
});
