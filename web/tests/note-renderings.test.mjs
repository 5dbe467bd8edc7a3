// The window's note and the page's, laid out from the same engine document by two renderers,
// compared word for word: every word the window's PDF holds is on the page's sheets as often, and
// back, for a study with a pinned curve, a readout, the static method and the checks.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { test } from 'node:test';

import { scratchFolder, sharedBrowser } from './support/fixtures.mjs';
import { openNorvex } from './support/page-driving.mjs';

// The window's side (tests/note/NoteWindow.cpp), built beside norvex-table.
const NoteWindow = process.env.NORVEX_NOTE_WINDOW ?? 'build/bin/note_window';

const Levels = 'hi\tWi\n3.2\t5000\n6.4\t4800\n9.6\t3100\n';
const Study =
    '?zone=III&groupe=1A&site=S2&systeme=6&q=1.35&epingle=IIA,1B,S3,1,1.20' +
    `&cas=3&lx=24&ly=18&tx=0.30&vy=1500&projet=Tour%20%C2%AB%20A%20%C2%BB&auteur=J.%20Dupont&niveaux=${encodeURIComponent(Levels)}`;
const Period = '0.43';
const Modes = '1 0.712 0.6520 0.0010\n2 0.690 0.0012 0.6650\n3 0.541 0.0410 0.0320\n';
const Storeys = '3.2 0.00212 0.00318 3600 900\n3.2 0.00494 0.01262 3100 800\n3.2 0.00766 0.01978 2500 640\n';

// The words only the window's note holds: its footnote names the menu of the save command
// ("Fichier › Enregistrer", where the page has its button "Enregistrer"), and its chart, drawn
// by the window's own chart code, titles its axes and marks the period read out, which the
// page's note chart does not.
const WindowOnly = ['Fichier', '›', 'T', '(s)', 'Sa/g', 'T', '=', '0.430', 's'];

const session = sharedBrowser();
const folder = scratchFolder('norvex-renderings-');

const words = (text) => text.split(/\s+/).filter((word) => word !== '');

// Each word with the times it occurs.
function counted(list) {
    const counts = new Map();
    for (const word of list) counts.set(word, (counts.get(word) ?? 0) + 1);
    return counts;
}

// The words of `from` that `to` lacks or holds fewer times, each with how many are missing,
// in the order of the words.
function missing(from, to) {
    const have = counted(to);
    const lacking = [];
    for (const [word, count] of counted(from)) {
        const short = count - (have.get(word) ?? 0);
        if (short > 0) lacking.push(`${word} ×${short}`);
    }
    return lacking.sort();
}

// The window's note as pdftotext reads it: its words, the chart's labels with them.
async function windowWords() {
    const study = join(folder.path, 'etude.norvex');
    const modes = join(folder.path, 'modes.txt');
    const storeys = join(folder.path, 'niveaux.txt');
    const pdf = join(folder.path, 'note.pdf');
    await writeFile(study, Study);
    await writeFile(modes, Modes);
    await writeFile(storeys, Storeys);
    execFileSync(NoteWindow, [study, Period, modes, storeys, pdf], {
        env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' },
        stdio: 'ignore',
    });
    return words(execFileSync('pdftotext', ['-raw', pdf, '-'], { encoding: 'utf8' }));
}

// The page's note for the same study, its texts as the sheets show them: a formula's raised
// exponent joined to what it follows, as in a PDF's text, the chart's labels with the rest.
async function pageWords() {
    const page = await openNorvex(session, { query: Study });
    await page.click('#static-close');
    await page.click('aria/Lire à la période…[role="button"]');
    await page.type('aria/Période T en secondes (de 0 à 10) :', Period);
    await page.keyboard.press('Enter');
    await page.evaluate(
        (modes, storeys) => {
            for (const [id, text] of [
                ['check-modes', modes],
                ['check-storeys', storeys],
            ]) {
                const area = document.getElementById(id);
                area.value = text;
                area.dispatchEvent(new Event('input', { bubbles: true }));
            }
        },
        Modes,
        Storeys,
    );
    await page.click('aria/Note de calcul…[role="button"]');
    const texts = await page.evaluate(() => {
        const shown = [];
        for (const sheet of document.querySelectorAll('#note, #static-note, #checks-note .sheet')) {
            const walker = document.createTreeWalker(sheet, NodeFilter.SHOW_TEXT);
            for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
                const formula = node.parentElement.closest('.formula');
                if (formula === null) shown.push(node.textContent);
                else if (formula.firstChild === node) shown.push(formula.textContent);
            }
        }
        return shown;
    });
    await page.close();
    return texts.flatMap(words);
}

test("the window's note and the page's hold the same words, but for the differences named", async () => {
    const [fromWindow, fromPage] = [await windowWords(), await pageWords()];
    for (const word of ['arrondi', 'statique', 'Facteur', 'Vérifications', 'P-Δ', 'modale'])
        assert.ok(fromWindow.includes(word), word);
    assert.deepEqual(missing(fromPage, fromWindow), [], "the page's words the window lacks");
    assert.deepEqual(missing(fromWindow, fromPage), missing(WindowOnly, []), "the window's words the page lacks");
});
