// The export: the WebAssembly engine's bytes against norvex-table's for the same choices, and
// the page's "Exporter…" dialog, its download and its choices kept in the address.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { before, test } from 'node:test';

import { sharedBrowser } from './support/fixtures.mjs';
import { choose, downloadedFile, openNorvex, saveScreenshot } from './support/page-driving.mjs';
import { NorvexTable, selectionOptions } from './support/native.mjs';
import { loadSiteEngine } from './support/site-engine.mjs';

let engine;
let lists;
let exportLists;

before(async () => {
    ({ engine, lists } = await loadSiteEngine());
    exportLists = engine.exportLists();
});
const session = sharedBrowser();

const nativeExport = (options) => execFileSync(NorvexTable, options);

function exportOptions(choices) {
    return Object.entries({ export: 'program', unit: 'unit', to: 'end', step: 'step', digits: 'digits' }).flatMap(
        ([option, key]) => [`--${option}`, exportLists[key].codes[choices[key]]],
    );
}

test("the export's lists are norvex-table's codes, five decimals to 5 s at 0.01 s first", () => {
    assert.deepEqual(exportLists.program.codes, [
        'sap',
        'robot',
        'staad',
        'staad-file',
        'midas',
        'opensees-tcl',
        'opensees-py',
        'csv',
        'json',
    ]);
    assert.deepEqual(exportLists.unit.codes, ['g', 'ms2']);
    assert.deepEqual(exportLists.end.codes, ['5', '10']);
    assert.deepEqual(exportLists.step.codes, ['1', '0.5', '0.1', '0.05', '0.01', '0.005']);
    assert.deepEqual(exportLists.digits.codes, ['table', '5']);
    const initial = Object.fromEntries(Object.entries(exportLists).map(([key, list]) => [key, list.initial]));
    assert.deepEqual(
        { ...initial, suffixes: undefined },
        { program: 0, unit: 0, end: 0, step: 4, digits: 1, suffixes: undefined },
    );
});

test("every program, unit, range, step and digits: the engine's bytes are norvex-table's", () => {
    const selection = { zone: 3, group: 0, site: 3, system: 8, quality: 7 };
    for (let program = 0; program < 9; ++program)
        for (const unit of [0, 1])
            for (const end of [0, 1])
                for (let step = 0; step < 6; ++step)
                    for (const digits of [0, 1]) {
                        const choices = { program, unit, end, step, digits };
                        const options = [...selectionOptions(lists, selection), ...exportOptions(choices)];
                        const file = engine.spectrumExport(selection, choices);
                        assert.deepEqual(Buffer.from(file.bytes), nativeExport(options), options.join(' '));
                    }
    assert.match(
        engine.spectrumExport(selection, { program: 9, unit: 0, end: 0, step: 0, digits: 0 }).refusal,
        /hors des listes/,
    );
});

test('"Exporter…" downloads norvex-table\'s export and keeps its choices in the address', async () => {
    const page = await openNorvex(session);
    await page.click('aria/III[role="radio"]');
    await page.click('aria/Exporter…[role="button"]');
    await choose(page, 'Programme :', 'MIDAS Gen / Civil (.sgs)');
    await choose(page, 'Unité :', 'Sa en m/s²');
    await choose(page, 'Étendue :', "jusqu'à 10 s");
    await choose(page, 'Pas (s) :', '0.005');
    await choose(page, 'Ordonnées :', 'comme le tableau (2 chiffres significatifs)');
    const file = await downloadedFile(page, () => page.click('aria/Exporter[role="button"]'));
    const options = [
        '--zone',
        'III',
        '--export',
        'midas',
        '--unit',
        'ms2',
        '--to',
        '10',
        '--step',
        '0.005',
        '--digits',
        'table',
    ];
    assert.deepEqual(file, { name: 'norvex.sgs', bytes: nativeExport(options) });
    await page.waitForFunction(() => location.search.includes('export='));
    const query = await page.evaluate(() => location.search);
    assert.equal(
        query,
        '?zone=III&groupe=1B&site=S3&systeme=1&q=1.20&remplissage=Dense&pas=0.01&export=midas&unite=ms2&fin=10&pasexport=0.005&chiffres=table',
    );
    await page.close();

    // The address opens the dialog on its choices, and Annuler downloads nothing.
    const again = await openNorvex(session, { query });
    await again.click('aria/Exporter…[role="button"]');
    const shown = await again.$$eval('#export-dialog select', (selects) =>
        selects.map((select) => select.selectedOptions[0].text),
    );
    assert.deepEqual(shown, [
        'MIDAS Gen / Civil (.sgs)',
        'Sa en m/s²',
        "jusqu'à 10 s",
        '0.005',
        'comme le tableau (2 chiffres significatifs)',
    ]);
    await again.click('aria/Annuler[role="button"]');
    assert.equal(await again.$eval('#export-dialog', (dialog) => dialog.open), false);
    await again.close();
});

test('the initial address writes no export choice, and a wrong one is named in a notice', async () => {
    const page = await openNorvex(session, { query: '?export=sap2000&chiffres=5' });
    const notice = await page.$eval('#notice', (notices) => notices.textContent);
    assert.match(notice, /« export=sap2000 »/);
    await page.waitForFunction(() => location.search !== '?export=sap2000&chiffres=5');
    assert.equal(
        await page.evaluate(() => location.search),
        '?zone=IIA&groupe=1B&site=S3&systeme=1&q=1.20&remplissage=Dense&pas=0.01',
    );
    await page.close();
});

test('the export dialog at 360 × 740', async () => {
    const page = await openNorvex(session, { width: 360, height: 740, touch: true });
    await page.click('aria/Exporter…[role="button"]');
    const box = await page.$eval('#export-dialog', (dialog) => {
        const { left, right, top, bottom } = dialog.getBoundingClientRect();
        return { left, right, top, bottom };
    });
    assert.ok(box.left >= 0 && box.right <= 360, `the dialog fits the width: ${JSON.stringify(box)}`);
    await saveScreenshot(page, 'export-360x740.png');
    await page.close();
});
