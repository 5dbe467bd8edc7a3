// The note's title block and the chart's curves: the title block typed in the note view and
// kept in the address, printed as text, cut with "…", on one A4 page with five pins listed
// as norvex-table reads them out; the note's chart from Sa/g = 0; and every curve copied
// for a spreadsheet as norvex-table writes it.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { test } from 'node:test';

import { allowClipboard, scratchFolder, setUp, sharedBrowser } from './support/fixtures.mjs';
import { nativeReadouts, nativeTable } from './support/native.mjs';
import { openNorvex, saveScreenshot } from './support/page-driving.mjs';

const session = sharedBrowser();
const folder = scratchFolder('norvex-title-');

setUp(() => allowClipboard(session));

// 300 characters of markup, quotes of three kinds, an ampersand and an emoji.
function awkwardText() {
    let text = '<b>Viaduc « Nord » "V2" & \'Est\'</b> 🌉 ';
    while (text.length < 300) text += '<i>travée</i> « 12 » & ';
    return text.slice(0, 300);
}

async function printedText(page, name) {
    const pdf = join(folder.path, name);
    await writeFile(pdf, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
    return {
        info: execFileSync('pdfinfo', [pdf], { encoding: 'utf8' }),
        lines: execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' })
            .split('\n')
            .map((line) => line.replace(/\s+/g, ' ').trim()),
    };
}

// The first word `text` of the printed page, in points from its top left corner.
function wordBox(pdf, text) {
    const boxes = execFileSync('pdftotext', ['-bbox', pdf, '-'], { encoding: 'utf8' });
    const [, left, top, right, bottom] = boxes
        .match(new RegExp(`<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">${text}</word>`))
        .map(Number);
    return { left, top, right, bottom };
}

// Whether a row of the page drawn at `dpi`, a little under `box`, is inked from `from` to `to`
// (points): a line ruled for the pen.
function ruledUnder(pdf, box, from, to, dpi = 150) {
    const pixel = (points) => Math.round((points * dpi) / 72);
    const gray = execFileSync('pdftoppm', ['-r', String(dpi), '-gray', pdf], { maxBuffer: 64 << 20 });
    // A binary PGM: "P5\n<width> <height>\n255\n" then a byte a pixel.
    const [, width, height] = gray
        .toString('latin1', 0, 40)
        .match(/^P5\s+(\d+)\s+(\d+)\s+255\s/)
        .map(Number);
    const start = gray.length - width * height;
    for (let y = pixel(box.bottom - 1); y <= pixel(box.bottom + 5); ++y) {
        let ink = 0;
        for (let x = pixel(from); x < pixel(to); ++x) ink += gray[start + y * width + x] < 235 ? 1 : 0;
        if (ink > 0.95 * (pixel(to) - pixel(from))) return true;
    }
    return false;
}

function today() {
    const date = new Date();
    const two = (value) => String(value).padStart(2, '0');
    return `${two(date.getDate())}/${two(date.getMonth() + 1)}/${date.getFullYear()}`;
}

// A selection written as a pin in the address and as norvex-table's --compare, as the page's
// address writes it whole, and as norvex-table's options.
const selectionQuery = (pin) => {
    const [zone, group, site, system, q] = pin.split(',');
    return `zone=${zone}&groupe=${group}&site=${site}&systeme=${system}&q=${q}`;
};
const selectionOptions = (pin) => {
    const [zone, group, site, system, q] = pin.split(',');
    return ['--zone', zone, '--group', group, '--site', site, '--system', system, '--q', q];
};

// Five pinned, and the live one last.
const Curves = [
    { pin: 'III,1A,S4,6,1.35', label: 'III · 1A · S4 · R 2 · Q 1.35', values: '0.40 2.0 1.35 0.15 0.70' },
    { pin: 'I,3,S1,15,1.00', label: 'I · 3 · S1 · R 2.5 · Q 1.00', values: '0.07 2.5 1.00 0.15 0.30' },
    { pin: 'IIB,2,S2,8,1.05', label: 'IIB · 2 · S2 · R 6 · Q 1.05', values: '0.20 6.0 1.05 0.15 0.40' },
    { pin: 'IIA,1B,S3,1,1.20', label: 'IIA · 1B · S3 · R 3.5 · Q 1.20', values: '0.20 3.5 1.20 0.15 0.50' },
    { pin: 'III,3,S4,20,1.25', label: 'III · 3 · S4 · R 2 · Q 1.25', values: '0.18 2.0 1.25 0.15 0.70' },
    { pin: 'I,1A,S2,4,1.10', label: 'I · 1A · S2 · R 5 · Q 1.10', values: '0.15 5.0 1.10 0.15 0.40' },
];
const live = Curves[5];
const pins = Curves.slice(0, 5);

test('the title block from the address, five pins and an awkward text: one A4 page, all as text', async () => {
    const awkward = awkwardText();
    const query =
        `?${selectionQuery(live.pin)}&${pins.map(({ pin }) => `epingle=${pin}`).join('&')}` +
        `&projet=${encodeURIComponent('Hôpital de Sétif')}&ouvrage=${encodeURIComponent(awkward)}` +
        `&auteur=${encodeURIComponent('A. Benali 🏗')}&date=01%2F02%2F2027`;
    const page = await openNorvex(session, { query });
    await page.focus('aria/Graph du spectre[role="image"]');
    for (const key of ['End', 'PageDown', 'PageDown', 'ArrowLeft']) await page.keyboard.press(key); // 4.79 s
    await page.click('aria/Note de calcul…[role="button"]');
    assert.equal(await page.$eval('aria/Ouvrage[role="textbox"]', (field) => field.value), awkward);
    const { info, lines } = await printedText(page, 'title.pdf');
    assert.match(info, /^Pages: +1$/m);
    assert.match(info, /\(A4\)/);

    const first = lines.find((line) => line.startsWith('Projet : '));
    assert.ok(first.startsWith('Projet : Hôpital de Sétif Ouvrage : <b>Viaduc « Nord » "V2" & \'Est\'</b>'), first);
    assert.ok(first.endsWith('…'), first);
    // What is printed of it, up to the "…", begins it; a glyph no face has may be left out.
    const withoutEmoji = (text) => text.replace(/\p{Extended_Pictographic}/gu, '').replace(/\s+/g, ' ');
    const printed = withoutEmoji(first.slice(first.indexOf('Ouvrage : ') + 10, -1)).trim();
    assert.ok(printed.length > 30 && withoutEmoji(awkward).startsWith(printed), printed);
    assert.ok(
        lines.some((line) => /^Établi par : A\. Benali .*Date : 01\/02\/2027$/.test(line)),
        'author and date',
    );

    const columns = 'Courbe A R Q T1 (s) T2 (s) Sa/g à 4.790 s';
    let previous = lines.indexOf(columns);
    assert.ok(previous > 0, columns);
    for (const curve of [live, ...pins]) {
        const ordinate = nativeReadouts(selectionOptions(curve.pin), ['4.79']).trim().slice(10, -2);
        const row = `${curve.label} ${curve.values} ${ordinate}`;
        const at = lines.indexOf(row);
        assert.ok(at > previous, row);
        previous = at;
    }
    // The last line of the sheet is still on it, not cut by the sheet's edge.
    assert.ok(
        lines.includes('Le tableau complet, au pas choisi, est le fichier texte enregistré par « Enregistrer ».'),
    );
    await saveScreenshot(page, 'norvex-note-title-block.png');
    await page.close();
});

test('typed in the note view, the title block is on the sheet and in the address, which reopens it', async () => {
    const page = await openNorvex(session);
    await page.click('aria/Note de calcul…[role="button"]');
    const field = (label) => page.$eval(`aria/${label}[role="textbox"]`, (input) => input.value);
    assert.deepEqual(
        [await field('Projet'), await field('Ouvrage'), await field('Établi par'), await field('Date')],
        ['', '', '', today()],
    );
    let sheet = await page.$eval('#note', (note) => note.innerText);
    assert.match(sheet, new RegExp(`Date :\\s*${today()}`));
    // Nothing typed: each field is a line ruled for the pen, after its label.
    const blank = join(folder.path, 'blank.pdf');
    await writeFile(blank, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
    const projet = wordBox(blank, 'Projet');
    const ouvrage = wordBox(blank, 'Ouvrage');
    assert.ok(ruledUnder(blank, projet, projet.right + 30, ouvrage.left - 40), 'Projet');
    assert.ok(ruledUnder(blank, ouvrage, ouvrage.right + 30, 595 - 60), 'Ouvrage');
    assert.ok(!ruledUnder(blank, projet, projet.left, projet.right), 'no rule under the label');
    assert.equal(
        await page.evaluate(() => window.location.search),
        '?zone=IIA&groupe=1B&site=S3&systeme=1&q=1.20&remplissage=Dense&pas=0.01',
    );

    await page.type('aria/Projet[role="textbox"]', 'Tour <script>alert(1)</script> & "C"');
    sheet = await page.$eval('#note', (note) => note.innerText);
    assert.match(sheet, /Projet :\s*Tour <script>alert\(1\)<\/script> & "C"/);
    assert.equal(await page.$$eval('#note script', (scripts) => scripts.length), 0);
    await page.waitForFunction(() => window.location.search.includes('%22C%22'));
    const address = await page.evaluate(() => window.location.href);
    assert.ok(
        address.endsWith(
            `&projet=${encodeURIComponent('Tour <script>alert(1)</script> & "C"')}&date=${encodeURIComponent(today())}`,
        ),
        address,
    );
    await page.close();

    const reopened = await openNorvex(session, { query: new URL(address).search });
    await reopened.click('aria/Note de calcul…[role="button"]');
    assert.equal(
        await reopened.$eval('aria/Projet[role="textbox"]', (input) => input.value),
        'Tour <script>alert(1)</script> & "C"',
    );
    assert.equal(await reopened.$eval('#notice', (notice) => notice.textContent), '');
    await reopened.close();
});

test("the note's chart starts its vertical axis at 0, the screen's keeps its own rule", async () => {
    const page = await openNorvex(session, { query: '?zone=III&groupe=1A&site=S4&systeme=6&q=1.35' });
    await page.click('aria/Note de calcul…[role="button"]');
    const lowest = await page.$$eval('#note svg text[text-anchor="end"]', (labels) =>
        labels
            .map((label) => ({ value: Number(label.textContent), y: Number(label.getAttribute('y')) }))
            .reduce((low, label) => (label.y > low.y ? label : low)),
    );
    assert.equal(lowest.value, 0);
    await page.close();
});

test('"Copier les courbes pour un tableur" copies the live curve and the pins as norvex-table writes them', async () => {
    const cases = [
        { pinned: [], step: '0.01', shown: Curves[3] },
        { pinned: [Curves[0]], step: '1', shown: Curves[1] },
        { pinned: [Curves[3], Curves[1]], step: '0.5', shown: Curves[0] },
        { pinned: pins, step: '0.05', shown: live },
        { pinned: [Curves[2]], step: '0.1', shown: Curves[2] },
    ];
    for (const { pinned, step, shown } of cases) {
        const query = [selectionQuery(shown.pin), `pas=${step}`, ...pinned.map(({ pin }) => `epingle=${pin}`)].join(
            '&',
        );
        const page = await openNorvex(session, { query: `?${query}` });
        await page.click('aria/Copier les courbes pour un tableur[role="button"]');
        const copied = await page.evaluate(() => navigator.clipboard.readText());
        const expected = nativeTable(
            [...selectionOptions(shown.pin), '--step', step, ...pinned.flatMap(({ pin }) => ['--compare', pin])],
            'tableur',
        );
        assert.equal(copied, expected.toString('utf8'), query);
        assert.equal(await page.$eval('#message', (message) => message.textContent), '');
        await page.close();
    }
});

test('the title block refuses control characters and direction overrides, typed or in the address, in French', async () => {
    const page = await openNorvex(session, { query: `?projet=${encodeURIComponent('Pont\u202Eeuqilbup\u0007')}` });
    await page.click('aria/Note de calcul…[role="button"]');
    const field = (label) => page.$eval(`aria/${label}[role="textbox"]`, (input) => input.value);
    const refusal = () => page.$eval('#title-block-refusal', (shown) => shown.textContent);
    assert.equal(await field('Projet'), 'Ponteuqilbup');
    assert.equal(
        await refusal(),
        "« Projet » refuse les caractères de contrôle et les commandes de direction du texte, qui ne s'impriment pas " +
            "comme ils s'affichent : \\u202E\\x07 retirés.",
    );
    // Typed: each override and isolate, a C1 control, taken out where it was typed.
    await page.click('aria/Ouvrage[role="textbox"]');
    await page.keyboard.type('Viaduc\u2066 Nord\u2069\u202A\u0085 ثابت');
    await page.keyboard.press('Home');
    await page.keyboard.type('\u202B');
    assert.match(await refusal(), /^« Ouvrage » refuse .* : \\u202B retiré\.$/);
    assert.equal(await page.$eval('#title-block-refusal', (shown) => shown.checkVisibility()), true);
    await page.keyboard.type('Le ');
    assert.equal(await field('Ouvrage'), 'Le Viaduc Nord ثابت');
    assert.equal(await refusal(), '');
    // What prints is what the fields show, right-to-left names as typed.
    const sheet = await page.$eval('#note', (note) => note.textContent);
    assert.ok(sheet.includes('Ponteuqilbup') && sheet.includes('Le Viaduc Nord ثابت'), sheet.slice(0, 200));
    assert.doesNotMatch(sheet, /[\u0000-\u001F\u007F-\u009F\u202A-\u202E\u2066-\u2069]/);
    await page.close();
});
