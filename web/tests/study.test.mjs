// A study carried between the window and the page as a .norvex file: saved by the window and
// opened by the page, saved by the page and opened by the window, each shows the same table,
// the same curves, the same title block and the same static method's results, keeps the same
// export's choices in its link, and tells the same notices.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { test } from 'node:test';

import { allowClipboard, scratchFolder, setUp, sharedBrowser } from './support/fixtures.mjs';
import { downloadedFile, openNorvex, staticTableShown } from './support/page-driving.mjs';

// The window's side (tests/ui/StudyWindow.cpp), built beside norvex-table.
const StudyWindow = process.env.NORVEX_STUDY_WINDOW ?? 'build/bin/study_window';

const session = sharedBrowser();
const folder = scratchFolder('norvex-study-');

setUp(() => allowClipboard(session));

// What the window shows after `mode` ("save" or "open") on `file`, by section.
function windowShows(mode, file) {
    const printed = execFileSync(StudyWindow, [mode, file], {
        encoding: 'utf8',
        env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' },
        stdio: ['ignore', 'pipe', 'ignore'],
    });
    const sections = {};
    for (const part of printed.split(/^== /m).filter((text) => text !== ''))
        sections[part.slice(0, part.indexOf('\n'))] = part.slice(part.indexOf('\n') + 1).replace(/\n$/, '');
    return {
        table: sections.table.trimEnd(),
        curves: sections.curves.trimEnd(),
        titleBlock: sections['title block'].split('|'),
        notices: sections.notices === '' ? [] : sections.notices.split('\n\n'),
        static: sections.static,
        link: sections.link,
    };
}

// What the page shows: its table, its curves as copied for a spreadsheet, its note's title
// block, its notices, its static method's results and the query of the link it copies.
async function pageShows(page) {
    await page.click('aria/Copier les courbes pour un tableur[role="button"]');
    const shown = {
        table: (await page.$eval('#table', (area) => area.value)).trimEnd(),
        curves: (await page.evaluate(() => navigator.clipboard.readText())).trimEnd(),
        titleBlock: await page.$$eval('#title-block input', (inputs) => inputs.map((input) => input.value)),
        notices: await page.$$eval('#notice p', (notices) => notices.map((notice) => notice.textContent)),
        static: await staticTableShown(page),
    };
    await page.click('aria/Copier le lien[role="button"]');
    const link = await page.evaluate(() => navigator.clipboard.readText());
    return { ...shown, link: link.slice(link.indexOf('?')) };
}

// Opened as the user opens it, through the file chooser; done once the table shows it.
async function openStudyOnPage(page, file) {
    const before = await page.$eval('#table', (area) => area.value);
    const [chooser] = await Promise.all([
        page.waitForFileChooser(),
        page.click('aria/Ouvrir une étude…[role="button"]'),
    ]);
    await chooser.accept([file]);
    await page.waitForFunction((shown) => document.querySelector('#table').value !== shown, {}, before);
}

// The study the page downloads, kept in the test's folder.
async function downloadStudy(page) {
    const { name, bytes } = await downloadedFile(page, () => page.click('aria/Enregistrer l\'étude[role="button"]'));
    const file = join(folder.path, name);
    await writeFile(file, bytes);
    return file;
}

test('a study saved by the window opens on the page as the window shows it', async () => {
    const file = join(folder.path, 'fenetre.norvex');
    const window = windowShows('save', file);
    const saved = await readFile(file, 'utf8');
    assert.match(saved, /^\?zone=III&groupe=2&site=S4&systeme=8&q=1\.35&remplissage=L%C3%A9ger&pas=0\.1/);
    assert.match(saved, /&export=json&unite=ms2&pasexport=0\.005&epingle=/);
    assert.match(
        saved,
        /&cas=3&lx=24&ly=18%2C5&tx=0\.30&vy=1500&projet=.*&niveaux=hi%20\(m\)%09Wi%20\(kN\)%0A3%2C2%095000/,
    );
    const page = await openNorvex(session);
    await openStudyOnPage(page, file);
    const shown = await pageShows(page);
    assert.equal(shown.table, window.table);
    assert.equal(shown.curves, window.curves);
    assert.match(shown.curves, /^T \(s\)\tIII · 2 · S4 · R 6 · Q 1\.35\tIII · 1B · S3 · R 6 · Q 1\.20\n/);
    assert.deepEqual(shown.titleBlock, window.titleBlock);
    assert.equal(shown.titleBlock[0], 'Tour « A » & B, 100 %');
    assert.deepEqual(shown.notices, []);
    assert.equal(shown.static, window.static);
    assert.match(shown.static, /\ncas\t3\t3\nCT\t0\.050\t0\.050\nhN \(m\)\t9\.60\t9\.60\n/);
    assert.match(shown.static, /\nniveau\thi \(m\)/);
    assert.equal(shown.link, window.link);
    assert.equal(shown.link, saved);
    await page.close();
});

test('a study saved by the page opens in the window as the page shows it', async () => {
    const query =
        '?zone=IIB&groupe=3&site=S1&systeme=5&q=1.05&remplissage=Dense&pas=0.5' +
        '&export=midas&fin=10&chiffres=table&epingle=I,1A,S1,0,1.00&epingle=III,1B,S4,20,1.35' +
        '&hauteur=30.6&cas=4&lx=24&poids=32000&vx=3700&vy=3000' +
        '&projet=%C3%89tude%201&auteur=Moi&date=01%2F02%2F2027';
    const page = await openNorvex(session, { query });
    // A link naming the method's inputs opens on its view, in place of the controls.
    await page.click('#static-close');
    const file = await downloadStudy(page);
    assert.equal(await readFile(file, 'utf8'), query);
    const shown = await pageShows(page);
    const window = windowShows('open', file);
    assert.equal(window.table, shown.table);
    assert.equal(window.curves, shown.curves);
    assert.deepEqual(window.titleBlock, ['Étude 1', '', 'Moi', '01/02/2027']);
    assert.deepEqual(window.titleBlock, shown.titleBlock);
    assert.deepEqual(window.notices, []);
    assert.equal(window.static, shown.static);
    assert.match(window.static, /\ncas\t4\t4\n/);
    assert.equal(window.link, shown.link);
    assert.equal(window.link, query);
    await page.close();
});

test('what a study names badly gives way with the same notices in the window and on the page', async () => {
    const file = join(folder.path, 'mal.norvex');
    const pins = [0, 1, 2, 3, 4, 5].map((system) => `&epingle=I,1A,S1,${system},1.00`).join('');
    await writeFile(
        file,
        `?zone=III&zone=I&couleur=rouge&pas=1&export=dxf&hauteur=12&hauteur=2&poids=100${pins}&projet=${'a'.repeat(2001)}\n`,
    );
    const window = windowShows('open', file);
    assert.equal(window.notices.length, 4);
    const page = await openNorvex(session);
    await openStudyOnPage(page, file);
    const shown = await pageShows(page);
    assert.deepEqual(shown.notices, window.notices);
    assert.equal(shown.table, window.table);
    assert.equal(shown.curves, window.curves);
    assert.equal(shown.static, window.static);
    assert.match(shown.static, /\nhN \(m\)\t12\.00\t12\.00\n/);
    await page.close();
});
