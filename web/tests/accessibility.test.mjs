// axe-core on every view of the page (the controls, the note, the help, "A propos"), on a
// phone and on a desktop, and the pictures of the page to look at.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { axeViolations } from './support/axe.mjs';
import { sharedBrowser } from './support/fixtures.mjs';
import { openNorvex, saveScreenshot } from './support/page-driving.mjs';

const session = sharedBrowser();

const Views = [
    { name: 'page', open: async () => {} },
    { name: 'note', open: (page) => page.click('aria/Note de calcul…[role="button"]') },
    { name: 'help', open: (page) => page.click('aria/Aide Norvex[role="button"]') },
    { name: 'about', open: (page) => page.click('aria/A propos de[role="button"]') },
    {
        name: 'static method',
        open: async (page) => {
            await page.click('aria/Méthode statique équivalente[role="button"]');
            await page.type('#static-hauteur', '30.6');
            await page.type('#static-poids', '32000');
        },
    },
];

test('axe finds nothing on the page, the note, the help, "A propos" and the static method, at 360 and 1280 px', async () => {
    for (const [width, height] of [
        [360, 740],
        [1280, 800],
    ]) {
        for (const { name, open } of Views) {
            // A notice and pinned curves shown too, as a link may open the page.
            const page = await openNorvex(session, {
                width,
                height,
                touch: width < 500,
                query: '?zone=IX&epingle=III,1B,S3,1,1.20',
            });
            await open(page);
            assert.deepEqual(await axeViolations(page), [], `${name} at ${width} px`);
            await page.close();
        }
    }
});

test('screenshots at 360 × 740, 390 × 844 and 1920 × 1080, a curve pinned and a readout shown', async () => {
    for (const [width, height] of [
        [360, 740],
        [390, 844],
        [1920, 1080],
    ]) {
        const page = await openNorvex(session, {
            width,
            height,
            touch: width < 500,
            query: '?zone=III&epingle=IIA,1B,S3,1,1.20',
        });
        await page.focus('#chart');
        await page.keyboard.press('PageUp');
        await saveScreenshot(page, `norvex-pinned-${width}x${height}.png`);
        await page.close();
    }
});

test('the page describes itself in French for search engines and link previews', async () => {
    const page = await openNorvex(session);
    const description = await page.$eval('meta[name="description"]', (meta) => meta.content);
    assert.equal(await page.$eval('html', (html) => html.lang), 'fr');
    assert.match(description, /^Spectre de réponse de calcul Sa\/g\(T\) /);
    // Search engines show some 150 characters of it; fewer than 50 says too little.
    assert.ok(description.length >= 50 && description.length <= 220, `${description.length} characters`);
    await page.close();
});
