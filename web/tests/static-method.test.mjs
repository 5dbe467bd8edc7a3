// The equivalent static method's view: its results the table tool's for the same inputs, typed,
// pasted or given by the address, following the selections; its inputs kept in the address, the
// levels while it stays under 2,000 characters; and its pictures on a phone and a desktop.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { sharedBrowser } from './support/fixtures.mjs';
import { NorvexTable } from './support/native.mjs';
import { choose, openNorvex, saveScreenshot, staticTableShown as shownTable } from './support/page-driving.mjs';

const session = sharedBrowser();

const Results = 'aria/Résultats de la méthode statique équivalente[role="table"]';
const Example = '?hauteur=30.6&cas=3&lx=24&ly=18&poids=32000&tx=0.70&ty=0.90&vx=3700&vy=3000';
const ExampleOptions = [
    '--height',
    '30.6',
    '--case',
    '3',
    '--length-x',
    '24',
    '--length-y',
    '18',
    '--weight',
    '32000',
    '--model-period-x',
    '0.70',
    '--model-period-y',
    '0.90',
    '--modal-shear-x',
    '3700',
    '--modal-shear-y',
    '3000',
];

function tool(options, levels = '') {
    return execFileSync(NorvexTable, ['--static', ...options], { input: levels, encoding: 'utf8' });
}

async function typeInto(page, label, text) {
    const field = await page.$(`aria/${label}`);
    await field.click({ clickCount: 3 });
    await page.keyboard.press('Backspace');
    // A pasted table's tabs and line ends, as text: the Tab key would move the focus.
    if (/[\t\n]/.test(text)) await page.keyboard.sendCharacter(text);
    else await page.keyboard.type(text);
}

test("an address with the method's inputs opens on the table tool's table", async () => {
    const page = await openNorvex(session, { query: Example });
    await page.waitForSelector(Results);
    assert.equal(await shownTable(page), tool(ExampleOptions));
    assert.match(await page.$eval('#static-factor', (p) => p.textContent), /X 1\.000 {3}Y 1\.084/);
    await page.close();
});

test("typed and pasted inputs give the tool's table, follow the selections and stay in the address", async () => {
    const page = await openNorvex(session);
    await page.click('aria/Méthode statique équivalente[role="button"]');
    const levels = 'hi\tWi\n3,5\t1200\n7\t1100\n10,5\t900\n';
    await typeInto(
        page,
        "ou le tableau des niveaux, du plus bas au plus haut (hi en m, Wi en kN, collé d'un tableur) :",
        levels,
    );
    await typeInto(page, 'Vt modal (kN) :', '300');
    assert.equal(await shownTable(page), tool(['--levels', '-', '--modal-shear-x', '300'], levels));

    // A refused input is told; the results stay.
    const shown = await shownTable(page);
    await page.keyboard.type('x');
    assert.equal(
        await page.$eval('#static-message', (p) => p.textContent),
        "« 300x » n'est pas un nombre : tapez l'effort tranchant modal Vt en X en kN, par exemple 3700.",
    );
    assert.equal(await shownTable(page), shown);
    await page.keyboard.press('Backspace');

    // Zone III and Q 1.35 in the main view: the method follows.
    await page.click('aria/Fermer[role="button"]');
    await page.click('aria/III[role="radio"]');
    await choose(page, 'Facteur de qualité Q :', '1.35');
    await page.click('aria/Méthode statique équivalente[role="button"]');
    assert.equal(
        await shownTable(page),
        tool(['--zone', 'III', '--q', '1.35', '--levels', '-', '--modal-shear-x', '300'], levels),
    );
    await page.waitForFunction(() => window.location.search.includes('vx=300'));
    const query = new URLSearchParams(await page.evaluate(() => window.location.search));
    assert.equal(query.get('niveaux'), levels);
    assert.equal(query.get('zone'), 'III');
    await page.close();
});

test('levels that would make the address too long are left out of it, with a notice', async () => {
    const page = await openNorvex(session, { query: '?hauteur=1&poids=1' });
    await page.waitForSelector(Results);
    let levels = '';
    for (let i = 1; i <= 300; ++i) levels += `${(3 * i).toFixed(2)}\t${1000 + i}\n`;
    await typeInto(page, 'Hauteur hN (m) :', '');
    await typeInto(page, 'Poids W (kN) :', '');
    await typeInto(
        page,
        "ou le tableau des niveaux, du plus bas au plus haut (hi en m, Wi en kN, collé d'un tableur) :",
        levels,
    );
    assert.equal(await shownTable(page), tool(['--levels', '-'], levels));
    await page.waitForFunction(() => document.getElementById('notice').textContent.includes('tableau des niveaux'));
    const search = await page.evaluate(() => window.location.search);
    assert.ok(!search.includes('niveaux='), search);
    assert.ok(search.length < 2000);
    await page.close();
});

test("the printed note gains a second A4 page on the method, every number the tool's", async () => {
    const folder = await mkdtemp(join(tmpdir(), 'norvex-static-'));
    try {
        const printed = async (query, name) => {
            const page = await openNorvex(session, { query });
            await page.click('aria/Note de calcul…[role="button"]');
            const pdf = join(folder, name);
            await writeFile(pdf, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
            await page.close();
            return pdf;
        };
        const without = await printed('', 'sans.pdf');
        assert.match(execFileSync('pdfinfo', [without], { encoding: 'utf8' }), /^Pages: +1$/m);
        const levels = '3\t1000\n6\t1200\n9\t800\n';
        const pdf = await printed(`?cas=4&lx=24&vy=300&niveaux=${encodeURIComponent(levels)}`, 'avec.pdf');
        const info = execFileSync('pdfinfo', ['-f', '1', '-l', '2', pdf], { encoding: 'utf8' });
        assert.match(info, /^Pages: +2$/m);
        assert.match(info, /^Page +2 size: +59[45](\.\d+)? x 84[12](\.\d+)? pts \(A4\)/m);
        const pageText = (number) =>
            execFileSync('pdftotext', ['-layout', '-f', number, '-l', number, pdf, '-'], { encoding: 'utf8' });
        // The first page is the note without the method.
        assert.equal(pageText('1'), execFileSync('pdftotext', ['-layout', without, '-'], { encoding: 'utf8' }));
        const second = pageText('2');
        const table = tool(['--case', '4', '--length-x', '24', '--modal-shear-y', '300', '--levels', '-'], levels);
        for (const row of table.split('\n').slice(1))
            for (const cell of row.split('\t').slice(1))
                if (/^[0-9.]+$/.test(cell)) assert.ok(second.includes(cell), `${row}: ${cell}\n${second}`);
        const flat = second.replace(/\s+/g, ' ');
        assert.ok(flat.includes('V = A × D × Q × W / R = 0.20 × 2.205 × 1.20 × 3000.00 / 3.5 = 453.56 kN'), flat);
        assert.ok(flat.includes('Facteur des réponses modales : 0,8 V / Vt = 0.8 × 453.56 / 300.00 = 1.209'), flat);
    } finally {
        await rm(folder, { recursive: true, force: true });
    }
});

test('screenshots of the method at 360 × 740 and 1280 × 800', async () => {
    for (const [width, height] of [
        [360, 740],
        [1280, 800],
    ]) {
        const page = await openNorvex(session, {
            width,
            height,
            touch: width < 500,
            query: `?cas=4&lx=24&ly=18&tx=0.3&vx=300&vy=500&niveaux=${encodeURIComponent('3\t1000\n6\t1200\n9\t800\n')}`,
        });
        await page.waitForSelector(Results);
        await saveScreenshot(page, `norvex-static-${width}x${height}.png`);
        await page.close();
    }
});
