// Long input stays inside the page: quoted at most 60 characters, wrapped, every dialog's
// buttons in view on a phone, and no address written longer than a link survives in mail.
import assert from 'node:assert/strict';
import { mkdir, mkdtemp, rm, symlink } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { test } from 'node:test';

import { SiteFolder } from './support/browser.mjs';
import { sharedBrowser } from './support/fixtures.mjs';
import { nativeTable } from './support/native.mjs';
import { openNorvex, tableText } from './support/page-driving.mjs';
import { serve } from '../../scripts/web/serve.mjs';

const session = sharedBrowser();

const Phone = { width: 360, height: 740, touch: true };
const pageWidth = (page) => page.evaluate(() => document.documentElement.scrollWidth);
const quotes = (text) => [...text.matchAll(/« ([^»]*) »/g)].map((match) => match[1]);

test('a 12,000-character parameter is refused as too long, quoted in 60 characters', async () => {
    const page = await openNorvex(session, { ...Phone, query: `?zone=${'I'.repeat(12000)}&pas=0.1` });
    assert.deepEqual(await tableText(page), nativeTable(['--step', '0.1']));
    const notice = await page.$eval('#notice', (shown) => shown.textContent);
    assert.match(notice, /^Paramètre de l'adresse trop long, laissé de côté : « zone=I{55}… » \(12\s005 caractères\)/);
    assert.equal(await pageWidth(page), 360);
    await page.close();
});

test("a refused STAAD number and a refused typed period are quoted short, wrapped, the dialog's buttons in view", async () => {
    const page = await openNorvex(session, Phone);
    await page.click('aria/STAAD[role="radio"]');
    await page.$eval(
        '#table',
        (area, text) => {
            area.value = text;
        },
        `0.1 ${'7'.repeat(500)}\n`,
    );
    await page.click('aria/Enregistrer[role="button"]');
    const message = await page.$eval('#message', (shown) => shown.textContent);
    assert.deepEqual(
        quotes(message).map((quoted) => quoted.length),
        [61],
        message,
    );
    assert.equal(await pageWidth(page), 360);

    await page.click('aria/Lire à la période…[role="button"]');
    await page.$eval(
        '#period-text',
        (field, text) => {
            field.value = text;
        },
        '9'.repeat(400),
    );
    await page.click('#period-ok');
    assert.equal(await page.$eval('#period-dialog', (dialog) => dialog.open), true);
    for (const button of ['#period-ok', '#period-cancel']) {
        const box = await (await page.$(button)).boundingBox();
        assert.ok(
            box.x >= 0 && box.x + box.width <= 360 && box.y >= 0 && box.y + box.height <= 740,
            `${button} at ${JSON.stringify(box)}`,
        );
    }
    await page.click('#period-cancel');
    assert.equal(await page.$eval('#period-dialog', (dialog) => dialog.open), false);
    await page.close();
});

test('the address written stays within 2,000 characters, saying which pinned curves it left out', async () => {
    // The site under a long path, as a host's folders may put it.
    const root = await mkdtemp(join(tmpdir(), 'norvex-long-path-'));
    const folders = Array.from({ length: 8 }, (_, i) => `${i}${'d'.repeat(229)}`);
    await mkdir(join(root, ...folders), { recursive: true });
    await symlink(resolve(SiteFolder), join(root, ...folders, 'site'));
    const { server, address } = await serve(root);
    const siteAddress = `${address}${folders.join('/')}/site/`;
    try {
        const page = await openNorvex({ ...session, address: siteAddress });
        for (const zone of ['I', 'IIA', 'IIB', 'III', 'I']) {
            await page.click(`aria/${zone}[role="radio"]`);
            await page.click('aria/Épingler la courbe[role="button"]');
        }
        await page.waitForFunction(() =>
            document.getElementById('notice').textContent.includes('des 5 courbes épinglées'),
        );
        const written = await page.evaluate(() => window.location.href);
        assert.ok(written.length <= 2000, `${written.length} characters`);
        const kept = written.split('epingle=').length - 1;
        assert.ok(kept >= 1 && kept < 5, `${kept} pins kept`);
        assert.match(
            await page.$eval('#notice', (shown) => shown.textContent),
            new RegExp(`^Le lien ne garde que ${kept} des 5 courbes épinglées : `),
        );
        const reopened = await openNorvex({ ...session, address: written });
        assert.equal(await reopened.$$eval('#pin-names li', (items) => items.length), kept);
        assert.equal(await reopened.$eval('#notice', (shown) => shown.textContent), '');
        await reopened.close();
        await page.close();
    } finally {
        server.close();
        await rm(root, { recursive: true, force: true });
    }
});

test('a hundred refused parameters: the notices name three each and count the rest, their × at their top', async () => {
    const pins = Array.from({ length: 100 }, (_, i) => `epingle=${['I', 'IIA', 'IIB', 'III'][i % 4]},1B,S3,1,1.20`);
    // Some 10 KB of parameters the page does not know, as much as a server takes in a request.
    const unknown = Array.from({ length: 100 }, (_, i) => `x${i}=${'y'.repeat(100)}`);
    const page = await openNorvex(session, { ...Phone, query: `?${[...pins, ...unknown].join('&')}` });
    const notices = await page.$$eval('#notice p', (shown) =>
        shown.map((notice) => {
            const box = notice.getBoundingClientRect();
            return {
                text: notice.textContent,
                height: box.height,
                dismissFromTop: notice.querySelector('.dismiss').getBoundingClientRect().top - box.top,
            };
        }),
    );
    const quoted = (written) => `« ${written.length > 60 ? `${written.slice(0, 60)}…` : written} »`;
    assert.deepEqual(
        notices.map((notice) => notice.text),
        [
            "Paramètres de l'adresse non reconnus, laissés de côté : " +
                `${unknown.slice(0, 3).map(quoted).join(', ')} … et 97 autres. Les choix initiaux restent en place.`,
            `Au plus cinq courbes épinglées : ${pins.slice(5, 8).map(quoted).join(', ')} … et 92 autres sont laissées de côté.`,
        ],
    );
    for (const { text, height, dismissFromTop } of notices) {
        assert.ok(height < 200, `${height} px tall: ${text.slice(0, 40)}`);
        assert.ok(dismissFromTop < 8, `× ${dismissFromTop} px below its notice's top`);
    }
    assert.equal(await pageWidth(page), 360);
    await page.close();
});
