// The calculation note printed by Chromium: one A4 page holding the engine's values, the
// 0.1 s table as norvex-table prints it, the chart from 0 to 5 s whatever the zoom, the
// pinned curves, and none of the page's controls.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { test } from 'node:test';

import { scratchFolder, sharedBrowser } from './support/fixtures.mjs';
import { nativeReadouts, nativeTable } from './support/native.mjs';
import { chartBox, openNorvex, saveScreenshot } from './support/page-driving.mjs';

// The table is set in 9-point Liberation Mono, 5.4 points a character: told that pitch,
// pdftotext's layout gives every blank of a line back.
const TablePitch = '5.4';

const session = sharedBrowser();
const folder = scratchFolder('norvex-note-');

// The page as Chromium prints it, with the page size the note's style asks for.
async function printed(page, name) {
    const pdf = join(folder.path, name);
    await writeFile(pdf, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
    const run = (program, ...args) => execFileSync(program, [...args, pdf, '-'], { encoding: 'utf8' });
    return {
        pdf,
        info: execFileSync('pdfinfo', [pdf], { encoding: 'utf8' }),
        text: run('pdftotext', '-layout'),
        table: run('pdftotext', '-layout', '-fixed', TablePitch),
    };
}

const squeezed = (text) => text.replace(/\s/g, '');
const simplifiedLines = (text) => text.split('\n').map((line) => line.replace(/\s+/g, ' ').trim());

function assertOneA4Page({ info }) {
    assert.match(info, /^Pages: +1$/m);
    assert.match(info, /^Page size: +594\.\d+ x 841\.\d+ pts \(A4\)$/m);
}

const Cases = [
    {
        name: 'initial',
        query: '',
        options: [],
        words: [
            'Zone sismique : IIA',
            "Groupe d'usage : 1B",
            'Site : S3: Site Meuble',
            'Système de contreventement : Portiques Autostables avec remplissage en maçonnerie rigide',
            'Coefficient de comportement : R = 3.5',
            'Facteur de qualité : Q = 1.20',
            'Remplissage : Dense',
        ],
        values: [
            'A=0.20',
            'R=3.5',
            'Q=1.20',
            'ξ=7%',
            'η=0.8819',
            'T1=0.15s',
            'T2=0.50s',
            '0≤T<0.15sSa/g=1.25×0.20×(1+(T/0.15)×(2.5×0.8819×1.20/3.5−1))',
            '0.15≤T<0.50sSa/g=2.5×0.8819×1.25×0.20×1.20/3.5=0.1890',
            '0.50≤T≤3.0sSa/g=0.1890×(0.50/T)2/3',
            'T>3.0sSa/g=0.1890×(0.50/3.0)2/3×(3.0/T)5/3',
        ],
    },
    {
        name: 'III 1A S4, system 6, Q 1.35, Léger, 1 s',
        query: '?zone=III&groupe=1A&site=S4&systeme=6&q=1.35&remplissage=L%C3%A9ger&pas=1',
        options: ['--zone', 'III', '--group', '1A', '--site', 'S4', '--system', '6', '--q', '1.35'],
        words: [
            'Zone sismique : III',
            "Groupe d'usage : 1A",
            'Site : S4: Site Trés Meuble',
            'Système de contreventement : Console verticale à masses réparties',
            'Coefficient de comportement : R = 2.0',
            'Facteur de qualité : Q = 1.35',
            'Remplissage : Léger',
        ],
        values: ['A=0.40', 'R=2.0', 'Q=1.35', 'T1=0.15s', 'T2=0.70s', '=0.7441', '0.70≤T≤3.0sSa/g=0.7441×(0.70/T)2/3'],
    },
];

test('"Note de calcul…" prints one A4 page: the choices, the engine\'s values and norvex-table\'s 0.1 s table', async () => {
    for (const { name, query, options, words, values } of Cases) {
        const page = await openNorvex(session, { query });
        await page.click('aria/Note de calcul…[role="button"]');
        const note = await printed(page, `${name}.pdf`);
        assertOneA4Page(note);
        assert.ok(note.text.trimStart().startsWith('Spectre de réponse de calcul'), name);
        assert.ok(note.text.includes('Norvex 1.00'), name);
        const lines = simplifiedLines(note.text);
        // The title block's date, the day's until another is typed.
        const now = new Date();
        const today =
            [now.getDate(), now.getMonth() + 1].map((part) => String(part).padStart(2, '0')).join('/') +
            `/${now.getFullYear()}`;
        assert.ok(
            lines.some((line) => line.endsWith(`Date : ${today}`)),
            today,
        );
        for (const word of words) assert.ok(lines.includes(word), `${name}: ${word}`);
        for (const value of values) assert.ok(squeezed(note.text).includes(value), `${name}: ${value}`);
        const table = nativeTable([...options, '--step', '0.1'])
            .toString('latin1')
            .split('\r\n')
            .filter(Boolean);
        assert.equal(table.length, 51);
        for (const line of table) assert.ok(note.table.includes(line), `${name}: ${line}`);
        assert.ok(
            lines.includes('Le tableau complet, au pas choisi, est le fichier texte enregistré par « Enregistrer ».'),
        );
        assert.ok(!note.text.includes('Lecture au pointeur'), 'nothing read out yet');
        for (const control of [
            'Précision',
            'Copier pour un tableur',
            'Coeff. comportement',
            'Note de calcul…',
            'Imprimer',
        ])
            assert.ok(!note.text.includes(control), `${name}: ${control} printed`);
        await page.close();
    }
});

test('zoomed and pinned, the note still shows 0 to 5 s, the legend of every curve and the last readout', async () => {
    const query = '?zone=IIB&pas=0.1&epingle=III,1A,S4,1,1.35&epingle=I,3,S1,15,1.00';
    const page = await openNorvex(session, { query });
    const box = await chartBox(page);
    await page.mouse.move(box.x + 0.3 * box.width, box.y + 0.3 * box.height);
    await page.mouse.down();
    await page.mouse.move(box.x + 0.6 * box.width, box.y + 0.7 * box.height, { steps: 5 });
    await page.mouse.up();
    assert.equal(await page.$eval('aria/Annuler le zoom[role="button"]', (button) => button.disabled), false);
    await page.focus('aria/Graph du spectre[role="image"]');
    for (const key of ['Home', 'PageUp', 'PageUp', 'ArrowRight']) await page.keyboard.press(key);
    await page.click('aria/Note de calcul…[role="button"]');
    const labels = await page.$$eval('#note svg text', (texts) => texts.map((text) => text.textContent));
    for (const label of [
        '0',
        '1',
        '2',
        '3',
        '4',
        '5',
        'IIB · 1B · S3 · R 3.5 · Q 1.20',
        'III · 1A · S4 · R 3.5 · Q 1.35',
        'I · 3 · S1 · R 2.5 · Q 1.00',
    ])
        assert.ok(labels.includes(label), label);
    // The live curve's line heads the legend, blue and solid like the curve itself.
    const gridColours = ['rgb(192, 192, 192)', 'rgb(64, 128, 128)'];
    const legendLines = await page.$$eval(
        '#note svg polyline',
        (lines, grid) =>
            lines
                .filter(
                    (line) =>
                        line.getAttribute('points').split(' ').length === 2 &&
                        !grid.includes(line.getAttribute('stroke')),
                )
                .map((line) => [line.getAttribute('stroke'), line.getAttribute('stroke-dasharray')]),
        gridColours,
    );
    assert.deepEqual(legendLines, [
        ['rgb(0, 0, 255)', null],
        ['rgb(0, 128, 0)', '6 3'],
        ['rgb(230, 120, 0)', '2 2'],
    ]);
    const note = await printed(page, 'zoomed.pdf');
    assertOneA4Page(note);
    const lines = note.text.split('\n').map(squeezed);
    assert.ok(lines.includes('012345'), 'the period axis from 0 to 5 s');
    // A legend row may share its printed line with an ordinate label to its left.
    const legendRows = lines.map((line) => line.replace(/^[0-9.]+/, ''));
    for (const legend of ['IIB·1B·S3·R3.5·Q1.20', 'III·1A·S4·R3.5·Q1.35', 'I·3·S1·R2.5·Q1.00'])
        assert.ok(legendRows.includes(legend), legend);
    const readout = nativeReadouts(['--zone', 'IIB'], ['0.21']).trimEnd();
    assert.ok(squeezed(note.text).includes(squeezed(`Lecture au pointeur (T : Sa/g) :${readout}`)), readout);
    await saveScreenshot(page, 'norvex-note-1280x800.png');
    await page.close();
});

test("printed from the browser's menu without opening the note, the page still prints the note", async () => {
    const page = await openNorvex(session, { query: '?zone=I&pas=0.05' });
    const note = await printed(page, 'menu.pdf');
    assertOneA4Page(note);
    assert.ok(simplifiedLines(note.text).includes('Zone sismique : I'));
    for (const line of nativeTable(['--zone', 'I', '--step', '0.1']).toString('latin1').split('\r\n').filter(Boolean))
        assert.ok(note.table.includes(line), line);
    assert.ok(!note.text.includes('Précision'));
    await page.close();
});

// The printed page's lightness, row by row: pdftoppm's grey image, one byte a pixel.
function printedRows(pdf) {
    const root = pdf.replace(/\.pdf$/, '');
    execFileSync('pdftoppm', ['-gray', '-r', '72', '-singlefile', pdf, root]);
    const image = readFileSync(`${root}.pgm`);
    const header = image.toString('latin1', 0, 32).match(/^P5\s+(\d+)\s+(\d+)\s+255\s/);
    const [start, width, height] = [header[0].length, Number(header[1]), Number(header[2])];
    return Array.from({ length: height }, (_, row) => image.subarray(start + row * width, start + (row + 1) * width));
}

test("printed with its backgrounds, the note's page is white to its bottom edge", async () => {
    const page = await openNorvex(session);
    await page.click('aria/Note de calcul…[role="button"]');
    const { pdf } = await printed(page, 'backgrounds.pdf');
    const rows = printedRows(pdf);
    const darkest = (row) => Math.min(...row);
    assert.deepEqual(rows.slice(-3).map(darkest), [255, 255, 255]);
    await page.close();
});

test("on a phone the note flows as text at the page's size, with its own main landmark and heading", async () => {
    const page = await openNorvex(session, { width: 360, height: 740, touch: true });
    await page.click('aria/Note de calcul…[role="button"]');
    assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), 360);
    const sheet = await page.$eval('#note', (note) => note.getBoundingClientRect().toJSON());
    assert.ok(sheet.left >= 0 && sheet.right <= 360 && sheet.width > 300, JSON.stringify(sheet));
    // The note's words as tall on screen as the page's own 15 px; every title-block
    // field a finger's target of 24 px at least.
    const heights = await page.evaluate(() => {
        const height = (element) => {
            const range = document.createRange();
            range.selectNodeContents(element);
            return range.getBoundingClientRect().height;
        };
        return {
            note: height(document.querySelector('#note .note-selection span')),
            fields: [...document.querySelectorAll('#title-block input')].map(
                (field) => field.getBoundingClientRect().height,
            ),
        };
    });
    assert.ok(heights.note >= 15, `a note line ${heights.note} px tall`);
    assert.equal(heights.fields.length, 4);
    assert.ok(
        heights.fields.every((height) => height >= 24),
        heights.fields.join(' '),
    );
    // Nothing scrolls sideways, so nothing needs the keyboard to scroll.
    assert.equal(await page.$eval('.sheet-frame', (frame) => frame.scrollWidth <= frame.clientWidth), true);
    const landmarks = await page.$$eval('main, h1', (elements) =>
        elements
            .filter((shown) => shown.checkVisibility())
            .map((shown) => `${shown.tagName} ${shown.getAttribute('aria-labelledby') ?? shown.textContent}`),
    );
    assert.deepEqual(landmarks, ['MAIN note-heading', 'H1 Note de calcul']);
    await saveScreenshot(page, 'norvex-note-360x740.png');
    // Paper keeps A4 whatever the screen, the very page a desktop prints.
    const phone = await printed(page, 'phone.pdf');
    assertOneA4Page(phone);
    const desktop = await openNorvex(session);
    await desktop.click('aria/Note de calcul…[role="button"]');
    const wide = await printed(desktop, 'desktop.pdf');
    assert.equal(phone.text, wide.text);
    assert.equal(phone.table, wide.table);
    // Every word at the same place on the sheet.
    const wordBoxes = (pdf) =>
        execFileSync('pdftotext', ['-bbox', pdf, '-'], { encoding: 'utf8' })
            .split('\n')
            .filter((line) => line.includes('<word '));
    assert.deepEqual(wordBoxes(phone.pdf), wordBoxes(wide.pdf));
    await desktop.close();
    await page.close();
});
