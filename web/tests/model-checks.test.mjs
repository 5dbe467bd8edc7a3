// "Vérifications du modèle" on the page: tables typed into its two areas, its result tables equal
// to what norvex-table writes for the same tables and the same system, a refusal named, the
// notice that the tables stay out of the address, axe, and pictures at 360 and 1280 px.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { test } from 'node:test';

import { axeViolations } from './support/axe.mjs';
import { scratchFolder, sharedBrowser } from './support/fixtures.mjs';
import { NorvexTable } from './support/native.mjs';
import { choose, openNorvex, saveScreenshot } from './support/page-driving.mjs';

// A five-level frame's tables as an analysis program and a spreadsheet paste them.
const Modes =
    'Mode\tPeriod\tUX\tUY\n1\t0.712\t0.6520\t0.0010\n2\t0.690\t0.0012\t0.6650\n3\t0.541\t0.0410\t0.0320\n' +
    '4\t0.231\t0.1430\t0.0005\n5\t0.224\t0.0006\t0.1390\n6\t0.180\t0.0690\t0.0160\n7\t0.121\t0.0340\t0.0485\n';
const Storeys =
    '4,08\t0,00212\t0,00318\t3600\t900\t16000\n3,06\t0,00494\t0,01262\t3100\t800\t12600\n' +
    '3,06\t0,00766\t0,01978\t2500\t640\t9200\n3,06\t0,00998\t0,02420\t1700\t420\t5800\n' +
    '3,06\t0,01162\t0,02652\t800\t190\t2400\n';

const session = sharedBrowser();
const folder = scratchFolder('norvex-checks-');

async function toolText(modes, storeys, system, more = []) {
    const options = ['--system', String(system), ...more];
    for (const [option, table] of [
        ['--modes', modes],
        ['--storeys', storeys],
    ]) {
        if (!table) continue;
        const file = join(folder.path, option.slice(2));
        await writeFile(file, table);
        options.push(option, file);
    }
    return execFileSync(NorvexTable, options, { encoding: 'utf8' });
}

// The view's tables written as the table tool writes its blocks.
function shownText(page) {
    return page.$$eval('#checks-results table', (tables) =>
        tables
            .map(
                (table) =>
                    [
                        table.caption.textContent,
                        ...[...table.rows].map((row) => [...row.cells].map((cell) => cell.textContent).join('\t')),
                    ].join('\n') + '\n',
            )
            .join('\n'),
    );
}

async function openChecks(width = 1280, height = 800) {
    const page = await openNorvex(session, { width, height, touch: width < 500 });
    await page.click('aria/Vérifications du modèle…[role="button"]');
    await page.waitForSelector('#checks-view:not([hidden])');
    return page;
}

// Typed as a paste arrives: the whole text at once into the focused area.
async function paste(page, label, text) {
    const area = await page.$(`aria/${label}[role="textbox"]`);
    await area.click();
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyA');
    await page.keyboard.up('Control');
    await page.keyboard.sendCharacter(text);
}

const ModesLabel =
    'Modes, une ligne par mode : mode, T (s), masse participante X, masse participante Y (fractions ou %)';
const StoreysLabel =
    'Étages, du plus bas au plus haut : hk (m), δek X (m), δek Y (m), Vk X (kN), Vk Y (kN), Pk (kN) en option';

test("the tables equal norvex-table's, for the selection's R, and stay out of the address", async () => {
    const page = await openChecks();
    const before = await page.evaluate(() => location.search);
    for (const [modes, storeys] of [
        [Modes, ''],
        [Modes, Storeys],
        ['', Storeys],
    ]) {
        await paste(page, ModesLabel, modes);
        await paste(page, StoreysLabel, storeys);
        assert.equal(
            await shownText(page),
            await toolText(modes, storeys, 1),
            `modes ${!!modes}, storeys ${!!storeys}`,
        );
    }
    assert.match(await page.$eval('#checks-r', (shown) => shown.textContent), /R 3\.5/);
    const notice = await page.$eval('.checks-notice', (shown) => shown.textContent);
    assert.match(notice, /ne sont pas gardés dans l'adresse/);
    await new Promise((resolve) => setTimeout(resolve, 400));
    assert.equal(await page.evaluate(() => location.search), before);
    assert.doesNotMatch(await page.evaluate(() => location.href), /0\.712|4,08/);

    // System 0, R = 5, chosen in the controls, is the one the drifts take when the view opens again.
    await page.click('aria/Fermer[role="button"]');
    await choose(page, 'Coeff. comportement :', 'Portique autostable sans remplissages en maçonnerie rigide');
    await page.click('aria/Vérifications du modèle…[role="button"]');
    assert.equal(await shownText(page), await toolText('', Storeys, 0));
    await page.close();
});

// T modèle (0.712 and 0.690 s) and the lowest storey's Vt (3600 and 900 kN) go into the static
// method's fields, and so into the address; the levels typed there give Pk as --static --levels does.
test("the model's results handed to the static method, Pk from its levels", async () => {
    const fiveColumns = Storeys.replace(/\t[0-9]+\n/g, '\n');
    const levels = '4.08\t3400\n7.14\t3400\n10.2\t3400\n13.26\t3400\n16.32\t2400\n';
    const page = await openChecks();
    await paste(page, ModesLabel, Modes);
    await paste(page, StoreysLabel, fiveColumns);
    assert.doesNotMatch(await shownText(page), /P-Δ/);
    await page.click('aria/Reporter T modèle et Vt dans la méthode statique[role="button"]');
    await page.click('aria/Méthode statique équivalente[role="button"]');
    await page.waitForSelector('#static-view:not([hidden])');
    const values = await Promise.all(
        ['tx', 'ty', 'vx', 'vy'].map((name) => page.$eval(`#static-${name}`, (field) => field.value)),
    );
    assert.deepEqual(values, ['0.712', '0.69', '3600', '900']);
    await paste(
        page,
        "ou le tableau des niveaux, du plus bas au plus haut (hi en m, Wi en kN, collé d'un tableur) :",
        levels,
    );
    await new Promise((resolve) => setTimeout(resolve, 400));
    const query = new URLSearchParams(await page.evaluate(() => location.search));
    assert.deepEqual(
        ['tx', 'ty', 'vx', 'vy'].map((name) => query.get(name)),
        ['0.712', '0.69', '3600', '900'],
    );
    await page.click('aria/Vérifications du modèle…[role="button"]');
    await page.waitForSelector('#checks-view:not([hidden])');
    const levelsFile = join(folder.path, 'niveaux');
    await writeFile(levelsFile, levels);
    const tool = await toolText(Modes, fiveColumns, 1, ['--static', '--levels', levelsFile]);
    const checks = tool.slice(tool.indexOf('masse modale'));
    assert.match(checks, /P-Δ Y\nniveau\tPk \(kN\)\tVk \(kN\)\tθk\teffet\n5\t2400\.00\t190\.00\t0\.034\tnégligeable\n/);
    assert.equal(await shownText(page), checks);
    await page.close();
});

test('a refused table is named with its line and shows no result', async () => {
    const page = await openChecks();
    await paste(page, ModesLabel, Modes);
    await paste(page, StoreysLabel, '4.08 0.002 0.003 3600 900\n3.06 0.004 0.005 3100');
    assert.equal(
        await page.$eval('#checks-refusals', (shown) => shown.textContent),
        "La ligne 2 du tableau des étages n'est pas faite de 5 ou 6 nombres : « 3.06 0.004 0.005 3100 ».",
    );
    assert.equal(await shownText(page), await toolText(Modes, '', 1));
    await page.close();
});

// The printed note ends with the checks' pages, each A4 under its header and the title block,
// every row of norvex-table's blocks on them; 300 levels go on over pages.
test("the printed note gains the checks' pages, every row of the tool's", async () => {
    const printed = async (modes, storeys, name) => {
        const page = await openChecks();
        await paste(page, ModesLabel, modes);
        await paste(page, StoreysLabel, storeys);
        await page.click('aria/Fermer[role="button"]');
        await page.click('aria/Note de calcul…[role="button"]');
        const pdf = join(folder.path, name);
        await writeFile(pdf, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
        await page.close();
        return pdf;
    };
    const pages = (pdf) => Number(/^Pages: +(\d+)$/m.exec(execFileSync('pdfinfo', [pdf], { encoding: 'utf8' }))[1]);
    const lines = (pdf, first) => {
        const text = execFileSync('pdftotext', ['-layout', '-f', String(first), pdf, '-'], { encoding: 'utf8' });
        return { text, lines: text.split('\n').map((line) => line.replace(/\s+/g, ' ').trim()) };
    };
    const rows = (tool) =>
        tool
            .split('\n')
            .filter((line) => line !== '')
            .map((line) => line.replaceAll('\t', ' ').replace(/\s+/g, ' ').trim());

    const pdf = await printed(Modes, Storeys, 'verifications.pdf');
    assert.equal(pages(pdf), 2);
    const shown = lines(pdf, 2);
    for (const row of rows(await toolText(Modes, Storeys, 1))) assert.ok(shown.lines.includes(row), row);
    assert.match(shown.text, /Vérifications du modèle/);
    assert.match(shown.text, /R = 3\.5/);

    let many = '';
    for (let level = 1; level <= 300; ++level)
        many += `3 ${(0.001 * level).toFixed(3)} ${(0.0012 * level).toFixed(4)} ${10 * (301 - level)} ${10 * (301 - level)}\n`;
    const long = await printed('', many, 'niveaux.pdf');
    const count = pages(long);
    assert.ok(count > 1 + 600 / 58 && count < 1 + 600 / 30, `${count} pages`);
    for (let number = 2; number <= count; ++number) {
        const text = execFileSync('pdftotext', ['-layout', '-f', String(number), '-l', String(number), long, '-'], {
            encoding: 'utf8',
        });
        assert.match(text, /Vérifications du modèle[\s\S]*Projet/, `page ${number}`);
    }
    const all = lines(long, 2);
    assert.match(all.text, /déplacements Y \(suite\)/);
    for (const row of rows(await toolText('', many, 1))) assert.ok(all.lines.includes(row), row);
});

test('axe finds nothing in the view; pictures at 360 and 1280 px', async () => {
    for (const [width, height] of [
        [360, 740],
        [1280, 800],
    ]) {
        const page = await openChecks(width, height);
        await paste(page, ModesLabel, Modes);
        await paste(page, StoreysLabel, Storeys);
        assert.deepEqual(await axeViolations(page), [], `at ${width} px`);
        // The phone's width holds the page: only the result tables scroll sideways.
        assert.ok(
            await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth),
            `no page scroll at ${width} px`,
        );
        await page.setViewport({ width, height: 2400, hasTouch: width < 500, isMobile: width < 500 });
        await saveScreenshot(page, `model-checks-${width}.png`);
        await page.close();
    }
});
