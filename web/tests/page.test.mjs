// The built page in Debian's Chromium, driven as a person would: controls found by their
// accessible names, the mouse, the keyboard, a finger; every number checked against the
// native norvex-table.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { test } from 'node:test';

import { isEngineRequest } from './support/browser.mjs';
import { allowClipboard, setUp, sharedBrowser } from './support/fixtures.mjs';
import {
    chartBox,
    choose,
    downloadedFile,
    openNorvex,
    paintedPixels,
    pixelsWhere,
    readout,
    saveScreenshot,
    tableText,
} from './support/page-driving.mjs';
import { NorvexTable, nativeReadouts, nativeTable } from './support/native.mjs';

const session = sharedBrowser();
const requests = [];

setUp(() => {
    session.browser.on('targetcreated', async (target) => {
        const page = await target.page();
        page?.on('request', (request) => requests.push(request.url()));
    });
});

const openPage = (view) =>
    openNorvex(session, view, (page) => page.on('request', (request) => requests.push(request.url())));

// Every reading the pointer leaves as it moves from one point to another, pixel by pixel,
// recorded in the page after each move.
async function readingsAlong(page, from, to) {
    await page.mouse.move(...from);
    await page.$eval('#chart', (chart) => {
        window.readings = [];
        chart.addEventListener('pointermove', () => window.readings.push(document.getElementById('readout').value));
    });
    await page.mouse.move(...to, { steps: Math.ceil(Math.abs(to[0] - from[0])) });
    return page.evaluate(() => window.readings);
}

// What "Enregistrer" downloads.
const savedFile = (page) => downloadedFile(page, () => page.click('aria/Enregistrer[role="button"]'));

test("the page opens with norvex-table's table and each control changes it as norvex-table does", async () => {
    const page = await openPage();
    assert.deepEqual(await tableText(page), nativeTable([]));
    const steps = [
        { act: () => page.click('aria/III[role="radio"]'), options: ['--zone', 'III'] },
        { act: () => page.click('aria/1A[role="radio"]'), options: ['--group', '1A'] },
        { act: () => page.click('aria/S4: Site Trés Meuble[role="radio"]'), options: ['--site', 'S4'] },
        {
            act: () => choose(page, 'Coeff. comportement :', 'Portique autostables ductiles'),
            options: ['--system', '8'],
        },
        { act: () => choose(page, 'Facteur de qualité Q :', '1.35'), options: ['--q', '1.35'] },
        { act: () => choose(page, 'Remplissage :', 'Léger'), options: [] },
        { act: () => choose(page, 'Précision :', '0.1'), options: ['--step', '0.1'] },
    ];
    const options = [];
    for (const { act, options: added } of steps) {
        const before = await tableText(page);
        await act();
        options.push(...added);
        const now = await tableText(page);
        assert.deepEqual(now, nativeTable(options), options.join(' '));
        if (added.length > 0) assert.notDeepEqual(now, before, options.join(' '));
    }
    await page.close();
});

test('"Enregistrer" downloads norvex-table\'s bytes, SAP and STAAD', async () => {
    const page = await openPage();
    await page.click('aria/IIB[role="radio"]');
    await choose(page, 'Précision :', '0.05');
    const options = ['--zone', 'IIB', '--step', '0.05'];
    assert.deepEqual(await savedFile(page), { name: 'norvex.txt', bytes: nativeTable(options, 'sap') });
    await page.click('aria/STAAD[role="radio"]');
    assert.deepEqual(await savedFile(page), { name: 'norvex.txt', bytes: nativeTable(options, 'staad') });
    await page.close();
});

test('a page that cannot be saved is refused in French and nothing is downloaded', async () => {
    const page = await openPage();
    const downloads = [];
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'deny', eventsEnabled: true });
    cdp.on('Browser.downloadWillBegin', (event) => downloads.push(event));
    const cases = [
        {
            format: 'SAP',
            typed: '0.0 0.1\nĀB',
            message: 'Le caractère « Ā » (U+0100) de la ligne 2 ne peut pas être enregistré en Windows-1252.',
        },
        {
            format: 'STAAD',
            typed: '0.0 0.1\nfin',
            message: "La ligne 2 n'est pas une période suivie d'une valeur : « fin ».",
        },
        {
            format: 'STAAD',
            typed: '0.000 0.250\n-0.5 0.100',
            message: 'La période « -0.5 » de la ligne 2 est négative : une période est positive ou nulle.',
        },
        { format: 'STAAD', typed: '', message: "La page est vide : il n'y a rien à enregistrer." },
        { format: 'SAP', typed: '\n  \n', message: "La page est vide : il n'y a rien à enregistrer." },
    ];
    for (const { format, typed, message } of cases) {
        await page.click(`aria/${format}[role="radio"]`);
        await page.click('aria/Tableau');
        await page.keyboard.down('Control');
        await page.keyboard.press('KeyA');
        await page.keyboard.up('Control');
        await page.keyboard.press('Delete');
        await page.keyboard.type(typed);
        await page.click('aria/Enregistrer[role="button"]');
        assert.equal(await page.$eval('#message', (shown) => shown.textContent), message);
        assert.equal(await page.$eval('#message', (shown) => shown.getAttribute('role')), 'alert');
    }
    await new Promise((resolve) => setTimeout(resolve, 300));
    assert.deepEqual(downloads, []);
    await page.close();
});

test("the pointer reads 0.000 and 5.000 at the plot's edges, as norvex-table does there", async () => {
    const page = await openPage();
    assert.equal(await page.$eval('aria/Lecture', (field) => field.value), '');
    const box = await chartBox(page);
    const y = box.y + box.height / 2;
    const readings = await readingsAlong(page, [box.x, y], [box.x + box.width, y]);
    const periods = readings.map((text) => Number(text.match(/^ \( (-?\d+\.\d{3}) : /)[1]));
    assert.ok(
        periods.every((period, i) => i === 0 || period >= periods[i - 1]),
        'periods grow rightwards',
    );
    const readingAt = (period) => readings.find((text, i) => periods[i] === period);
    assert.equal(`${readingAt(0)}\n${readingAt(5)}\n`, nativeReadouts([], ['0', '5']));
    await page.close();
});

// The plot's frame is painted black; its last column on the bottom line is the one at 5 s.
test('the last painted column of the plot reads 5.000 and the next one past 5 s', async () => {
    const page = await openPage();
    const box = await chartBox(page);
    const painted = await paintedPixels(page, box);
    const black = pixelsWhere(painted, ([r, g, b]) => r < 60 && g < 60 && b < 60);
    const rows = new Map();
    for (const [x, y] of black) rows.set(y, [...(rows.get(y) ?? []), x]);
    const [, frameLine] = [...rows].reduce((widest, row) => (row[1].length > widest[1].length ? row : widest));
    const lastColumn = Math.max(...frameLine);
    const periodAt = async (column) => {
        await page.mouse.move(box.x + column, box.y + box.height / 2);
        return (await readout(page)).match(/^ \( (-?\d+\.\d{3}) : /)[1];
    };
    assert.equal(await periodAt(lastColumn), '5.000');
    assert.ok(Number(await periodAt(lastColumn + 1)) > 5);
    assert.ok(Number(await periodAt(lastColumn - 1)) < 5);
    await page.close();
});

test('keys on the focused chart and a typed period read where norvex-table says', async () => {
    const page = await openPage();
    await page.focus('aria/Graph du spectre[role="image"]');
    const keys = [
        ['End', '5'],
        ['ArrowLeft', '4.99'],
        ['Home', '0'],
        ['ArrowRight', '0.01'],
        ['PageUp', '0.11'],
        ['PageDown', '0.01'],
    ];
    for (const [key, period] of keys) {
        await page.keyboard.press(key);
        assert.equal(`${await readout(page)}\n`, nativeReadouts([], [period]), key);
    }
    for (const typed of ['0,43', '0.43']) {
        await page.click('aria/Lire à la période…[role="button"]');
        await page.type('aria/Période T en secondes (de 0 à 10) :', typed);
        await page.keyboard.press('Enter');
        assert.equal(`${await readout(page)}\n`, nativeReadouts([], ['0.43']), typed);
        assert.equal(await page.$eval('#period-dialog', (dialog) => dialog.open), false);
    }
    await page.click('aria/Lire à la période…[role="button"]');
    await page.type('aria/Période T en secondes (de 0 à 10) :', '12');
    await page.keyboard.press('Enter');
    assert.equal(
        await page.$eval('#period-refusal', (shown) => shown.textContent),
        "La période doit être comprise entre 0 et 10 s : 12 ne l'est pas.",
    );
    assert.equal(await page.$eval('#period-dialog', (dialog) => dialog.open), true);
    await page.click('aria/Annuler[role="button"]');
    assert.equal(await page.$eval('#period-dialog', (dialog) => dialog.open), false);
    await page.close();
});

test('dragging right zooms; dragging left or "Annuler le zoom" undoes it', async () => {
    const page = await openPage();
    const box = await chartBox(page);
    const at = (fx, fy) => [box.x + fx * box.width, box.y + fy * box.height];
    const undo = 'aria/Annuler le zoom[role="button"]';
    const undoDisabled = () => page.$eval(undo, (button) => button.disabled);
    const readingAtMiddle = async () => {
        await page.mouse.move(...at(0.5, 0.5));
        return readout(page);
    };
    const full = await readingAtMiddle();
    assert.equal(await undoDisabled(), true);
    for (const undoBy of ['button', 'drag']) {
        await page.mouse.move(...at(0.3, 0.3));
        await page.mouse.down();
        await page.mouse.move(...at(0.45, 0.5), { steps: 5 });
        await page.mouse.move(...at(0.6, 0.7), { steps: 5 });
        await page.mouse.up();
        assert.equal(await undoDisabled(), false);
        assert.notEqual(await readingAtMiddle(), full);
        if (undoBy === 'button') {
            await page.click(undo);
        } else {
            await page.mouse.move(...at(0.6, 0.5));
            await page.mouse.down();
            await page.mouse.move(...at(0.4, 0.5), { steps: 5 });
            await page.mouse.up();
        }
        assert.equal(await undoDisabled(), true);
        assert.equal(await readingAtMiddle(), full);
    }
    await page.close();
});

test("a finger's tap on the chart reads out as the pointer does there", async () => {
    const page = await openPage({ width: 360, height: 740, touch: true });
    const box = await chartBox(page);
    const y = box.y + box.height / 2;
    for (const fraction of [0.2, 0.5, 0.8]) {
        const x = Math.round(box.x + fraction * box.width);
        await page.mouse.move(x, y);
        const byPointer = await readout(page);
        await page.touchscreen.tap(box.x + box.width / 2 + 7, y);
        assert.notEqual(await readout(page), byPointer);
        await page.touchscreen.tap(x, y);
        assert.equal(await readout(page), byPointer, `${fraction}`);
    }
    await page.close();
});

test('on a phone held upright nothing overflows and every control is a 44 px target', async () => {
    const page = await openPage({ width: 360, height: 740, touch: true });
    assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), 360);
    const small = await page.$$eval('button, select, label:has(input[type="radio"]), #readout, #chart', (controls) =>
        controls
            .filter((control) => control.checkVisibility())
            .map((control) => [control.textContent.trim() || control.id, control.getBoundingClientRect()])
            .filter(([, box]) => box.width < 44 || box.height < 44 || box.right > 360)
            .map(([name, box]) => `${name} ${box.width}×${box.height}`),
    );
    assert.deepEqual(small, []);
    await page.close();
});

test('screenshots at 360 × 740 and 1280 × 800', async () => {
    for (const [width, height] of [
        [360, 740],
        [1280, 800],
    ]) {
        const page = await openPage({ width, height, touch: width < 500 });
        const box = await chartBox(page);
        await page.mouse.move(box.x + box.width * 0.3, box.y + box.height / 2);
        await saveScreenshot(page, `norvex-${width}x${height}.png`);
        await page.close();
    }
});

test('"Copier pour un tableur" puts the pairs with a decimal comma on the clipboard', async () => {
    await allowClipboard(session);
    const page = await openPage();
    await choose(page, 'Précision :', '1');
    await page.click('aria/Copier pour un tableur[role="button"]');
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    const pairs = nativeTable(['--step', '1'])
        .toString('latin1')
        .trim()
        .split('\r\n')
        .map((line) => line.replace(/ +/, '\t').replaceAll('.', ','));
    assert.equal(copied, `${pairs.join('\n')}\n`);
    await page.close();
});

test('"A propos de" names the program, its version and its licence', async () => {
    const page = await openPage();
    await page.click('aria/A propos de[role="button"]');
    const text = await page.$eval('#about-dialog', (dialog) => dialog.open && dialog.innerText);
    for (const expected of ['Spectre Norvex', 'Version : 1.00', 'licence GNU GPL 3'])
        assert.ok(text.includes(expected), expected);
    await page.click('aria/OK[role="button"]');
    assert.equal(await page.$eval('#about-dialog', (dialog) => dialog.open), false);
    await page.close();
});

test('"Aide Norvex" shows the page\'s own help, at its top, its tables from the engine, under the page\'s security policy', async () => {
    const page = await openPage({ width: 360, height: 740, touch: true });
    await page.evaluate(() => {
        window.violations = [];
        document.addEventListener('securitypolicyviolation', (event) =>
            window.violations.push(event.violatedDirective),
        );
    });
    await page.click('aria/Aide Norvex[role="button"]');
    const help = await page.$('aria/Aide Norvex[role="dialog"]');
    const text = await help.evaluate((dialog) => dialog.open && dialog.innerText);
    const rows = await help.$$eval('tr', (trs) =>
        trs.map((tr) => [...tr.cells].map((cell) => cell.innerText).join(' | ')),
    );
    for (const expected of [
        'Aide Norvex',
        'Les choix',
        'La formule',
        "La note de calcul et l'impression",
        '« I », « IIA », « IIB », « III »',
        'ξ = 7 %',
        'η = √(7 / (2 + ξ)) ≈ 0.882',
        // The page's own controls and gestures.
        'Un doigt qui glisse sur le graphique déplace la lecture, sans agrandir',
        'appuyez longuement sur le graphique',
        'Les touches « + » et « - » agrandissent',
        '« Copier le lien »',
        'sans connexion',
        'appuyez sur « Lire à la période… »',
        '« Note de calcul… » montre une page A4',
    ])
        assert.ok(text.includes(expected), expected);
    // What only the window has.
    for (const windowOnly of [
        'clic droit',
        'menu Fichier',
        'Fichier ›',
        "Copier l'image",
        'images copiées',
        'confirmation',
        'aperçu',
    ])
        assert.ok(!text.includes(windowOnly), windowOnly);
    for (const row of [
        '1A | 0.15 | 0.25 | 0.30 | 0.40',
        'S4: Site Trés Meuble | 0.15 | 0.70',
        'Portiques  Autostables avec remplissage en maçonnerie rigide | 3.5',
    ])
        assert.ok(rows.includes(row), row);
    // It opens at its top, its heading and "Fermer" in view, its text taking the keys,
    // whichever way it was left.
    for (let opened = 0; opened < 2; ++opened) {
        assert.equal(await help.evaluate((dialog) => dialog.scrollTop), 0);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'help-text');
        for (const shown of [await help.$('h2'), await help.$('.close')]) {
            const box = await shown.boundingBox();
            assert.ok(box.y >= 0 && box.y + box.height <= 740, JSON.stringify(box));
        }
        await help.evaluate((dialog) => {
            dialog.scrollTop = dialog.scrollHeight;
        });
        await page.click('aria/Fermer[role="button"]');
        assert.equal(await page.$eval('#help-dialog', (dialog) => dialog.open), false);
        await page.click('aria/Aide Norvex[role="button"]');
    }
    assert.deepEqual(await page.evaluate(() => window.violations), []);
    await page.close();
});

// norvex-table's list of systems and their R: "   8  R = 6    Portique autostables ductiles".
function nativeSystems() {
    const help = execFileSync(NorvexTable, ['--help'], { encoding: 'utf8' });
    return [...help.matchAll(/^ {1,3}(\d+) {2}R = (\S+) +(.+)$/gm)].map(([, number, r, name]) => ({ number, r, name }));
}

test('the behaviour coefficient list shows the whole system name and its R, at every width', async () => {
    const systems = nativeSystems();
    assert.equal(systems.length, 21);
    for (const width of [360, 1280]) {
        const page = await openPage({ width, height: 800, touch: width < 500 });
        for (const { number, r, name } of [systems[1], systems[10], systems[17]]) {
            await page.select('#system', number);
            const shown = await page.$eval('#system-chosen', (chosen) => {
                const box = chosen.getBoundingClientRect();
                return {
                    text: chosen.innerText.replace(/\s+/g, ' '),
                    right: box.right,
                    cut: chosen.scrollWidth > chosen.clientWidth,
                };
            });
            assert.equal(shown.text, `${name.replace(/\s+/g, ' ')} · R ${r}`, `${width} px, system ${number}`);
            assert.ok(shown.right <= width && !shown.cut, `${width} px, system ${number}: ${JSON.stringify(shown)}`);
        }
        assert.equal(await page.$eval('#system', (list) => list.getAttribute('aria-describedby')), 'system-chosen');
        await page.close();
    }
});

test('at 1920 × 1080 the panels stand close; the readout box says what it will show', async () => {
    const page = await openPage({ width: 1920, height: 1080 });
    const [selections, table] = await page.$$eval('.selections, .table-panel', (panels) =>
        panels.map((panel) => panel.getBoundingClientRect().toJSON()),
    );
    const gridGap = await page.$eval('#app', (app) => parseFloat(getComputedStyle(app).rowGap));
    assert.ok(table.top - selections.bottom <= gridGap + 1, `${table.top - selections.bottom} px between the panels`);
    assert.deepEqual(await page.$eval('aria/Lecture', (field) => [field.value, field.placeholder]), [
        '',
        ' ( T : Sa/g )',
    ]);
    await saveScreenshot(page, 'norvex-1920x1080.png');
    await page.close();
});

test('an engine that cannot be loaded leaves a French message', async () => {
    // A first visit: the site's worker, which the other tests left, would answer from its copy.
    const context = await session.browser.createBrowserContext();
    const page = await context.newPage();
    await page.setRequestInterception(true);
    page.on('request', (request) => (isEngineRequest(request.url()) ? request.abort() : request.continue()));
    await page.goto(session.address, { waitUntil: 'networkidle0' });
    await page.waitForSelector('#status.failure');
    assert.match(await page.$eval('#status', (status) => status.textContent), /^Norvex n'a pas pu démarrer/);
    assert.equal(await page.$eval('#app', (app) => app.hidden), true);
    await context.close();
});

test("every request stays on the page's origin", () => {
    const origin = new URL(session.address).origin;
    assert.ok(requests.length > 0);
    const elsewhere = requests.filter((url) => new URL(url).origin !== origin);
    assert.deepEqual(elsewhere, [], `${NorvexTable}`);
});
