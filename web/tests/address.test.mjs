// The page's address: a link opens the state it names, every change rewrites it in place,
// and what it names badly gives way to the initial choice with a notice.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { allowClipboard, sharedBrowser } from './support/fixtures.mjs';
import { nativeTable } from './support/native.mjs';
import { choose, openNorvex, tableText } from './support/page-driving.mjs';

const session = sharedBrowser();

const notice = (page) => page.$eval('#notice', (shown) => shown.textContent);
const query = (page) => page.evaluate(() => window.location.search);

test("a link opens the state it names, with norvex-table's table", async () => {
    const cases = [
        {
            query: '?zone=III&groupe=1A&site=S4&systeme=8&q=1.35&remplissage=L%C3%A9ger&pas=0.1',
            options: [
                '--zone',
                'III',
                '--group',
                '1A',
                '--site',
                'S4',
                '--system',
                '8',
                '--q',
                '1.35',
                '--step',
                '0.1',
            ],
            checked: ['III', '1A', 'S4: Site Trés Meuble'],
            infill: 'Léger',
        },
        {
            query: '?pas=0.05&zone=I',
            options: ['--zone', 'I', '--step', '0.05'],
            checked: ['I', '1B', 'S3: Site Meuble'],
            infill: 'Dense',
        },
        { query: '', options: [], checked: ['IIA', '1B', 'S3: Site Meuble'], infill: 'Dense' },
    ];
    for (const { query: opened, options, checked, infill } of cases) {
        const page = await openNorvex(session, { query: opened });
        assert.deepEqual(await tableText(page), nativeTable(options), opened);
        const radios = await page.$$eval('input[type="radio"]:checked', (inputs) =>
            inputs.filter((input) => input.name !== 'format').map((input) => input.parentElement.textContent.trim()),
        );
        assert.deepEqual(radios, checked, opened);
        assert.equal(await page.$eval('#infill', (list) => list.selectedOptions[0].text), infill, opened);
        assert.equal(await notice(page), '', opened);
        await page.close();
    }
});

test('each change rewrites the address in place, and the new address reopens it', async () => {
    const page = await openNorvex(session);
    const historyLength = await page.evaluate(() => history.length);
    assert.equal(await query(page), '?zone=IIA&groupe=1B&site=S3&systeme=1&q=1.20&remplissage=Dense&pas=0.01');
    await page.click('aria/IIB[role="radio"]');
    await choose(page, 'Coeff. comportement :', 'Voiles porteurs');
    await choose(page, 'Précision :', '0.5');
    const changed = '?zone=IIB&groupe=1B&site=S3&systeme=2&q=1.20&remplissage=Dense&pas=0.5';
    // Written once the choices rest.
    await page.waitForFunction((expected) => window.location.search === expected, { timeout: 5000 }, changed);
    assert.equal(await page.evaluate(() => history.length), historyLength);
    const reopened = await openNorvex(session, { query: changed });
    assert.deepEqual(await tableText(reopened), nativeTable(['--zone', 'IIB', '--system', '2', '--step', '0.5']));
    await reopened.close();
    await page.close();
});

test('what the address names badly gives way to the initial choice, with a notice', async () => {
    const cases = [
        { query: '?zone=IX&pas=0.1', options: ['--step', '0.1'], named: ['« zone=IX »'] },
        { query: '?systeme=21&q=1.4&site=S2', options: ['--site', 'S2'], named: ['« systeme=21 »', '« q=1.4 »'] },
        {
            query: '?couleur=rouge&zone=I&zone=III',
            options: ['--zone', 'I'],
            named: ['« couleur=rouge »', '« zone=III »'],
        },
        { query: '?epingle=I,1A&pas=1', options: ['--step', '1'], named: ['« epingle=I,1A »'] },
    ];
    for (const { query: opened, options, named } of cases) {
        const page = await openNorvex(session, { query: opened });
        assert.deepEqual(await tableText(page), nativeTable(options), opened);
        const shown = await notice(page);
        assert.match(shown, /^Paramètres? de l'adresse non reconnus?, laissés? de côté : /, opened);
        for (const name of named) assert.ok(shown.includes(name), `${opened}: ${shown}`);
        assert.equal(await page.$eval('#notice', (element) => element.checkVisibility()), true);
        // The address is rewritten without what was set aside.
        assert.ok(!(await query(page)).includes(named[0].slice(2, -2)), opened);
        await page.close();
    }
});

test('"Copier le lien" puts the page\'s address on the clipboard', async () => {
    await allowClipboard(session);
    const page = await openNorvex(session, { query: '?zone=III&pas=1' });
    await page.click('aria/Copier le lien[role="button"]');
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    assert.equal(
        copied,
        new URL('?zone=III&groupe=1B&site=S3&systeme=1&q=1.20&remplissage=Dense&pas=1', session.address).href,
    );
    assert.match(await notice(page), /^Lien copié/);
    await page.close();
});

test('a repeated parameter names the value kept; pins past five are said to be over the limit', async () => {
    const pin = (zone) => `epingle=${zone},1B,S3,1,1.20`;
    const pins = ['I', 'IIA', 'IIB', 'III', 'I', 'IIA', 'IIB'].map(pin);
    const cases = [
        {
            query: '?zone=I&zone=III',
            options: ['--zone', 'I'],
            notices: ['Paramètre donné deux fois, laissé de côté : « zone=III » (« zone=I » reste en place).'],
        },
        {
            query: `?${pins.join('&')}`,
            options: [],
            notices: [`Au plus cinq courbes épinglées : « ${pins[5]} », « ${pins[6]} » sont laissées de côté.`],
        },
        {
            query: `?pas=1&pas=0.1&couleur=rouge&${pins.slice(0, 6).join('&')}`,
            options: ['--step', '1'],
            notices: [
                "Paramètre de l'adresse non reconnu, laissé de côté : « couleur=rouge ». Le choix initial reste en place.",
                'Paramètre donné deux fois, laissé de côté : « pas=0.1 » (« pas=1 » reste en place).',
                `Au plus cinq courbes épinglées : « ${pins[5]} » est laissée de côté.`,
            ],
        },
    ];
    for (const { query: opened, options, notices } of cases) {
        const page = await openNorvex(session, { query: opened });
        assert.deepEqual(await tableText(page), nativeTable(options), opened);
        assert.deepEqual(
            await page.$$eval('#notice p', (shown) => shown.map((notice) => notice.textContent)),
            notices,
            opened,
        );
        await page.close();
    }
});

test('notices stand together, each dismissed on its own', async () => {
    await allowClipboard(session);
    const page = await openNorvex(session, { query: '?zone=IX' });
    // The notice comes once the clipboard has taken the link.
    const copied = () =>
        page.waitForFunction(() =>
            [...document.querySelectorAll('#notice p')].find((notice) => notice.textContent.startsWith('Lien copié')),
        );
    await page.click('aria/Copier le lien[role="button"]');
    const first = await copied();
    const shown = () => page.$$eval('#notice p', (notices) => notices.map((notice) => notice.textContent.slice(0, 20)));
    assert.deepEqual(await shown(), ["Paramètre de l'adres", 'Lien copié : il rouv']);
    // Copied again, the link's notice stays one: the new one in the old one's place.
    await page.click('aria/Copier le lien[role="button"]');
    await page.waitForFunction((notice) => !notice.isConnected, {}, first);
    await copied();
    assert.deepEqual(await shown(), ["Paramètre de l'adres", 'Lien copié : il rouv']);
    const dismiss = await page.$$('aria/Masquer cet avis[role="button"]');
    assert.equal(dismiss.length, 2);
    await dismiss[0].click();
    assert.deepEqual(await shown(), ['Lien copié : il rouv']);
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Masquer cet avis');
    await page.keyboard.press('Enter');
    assert.deepEqual(await shown(), []);
    assert.equal(await page.$eval('#notice', (notices) => notices.checkVisibility()), false);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'chart');
    await page.close();
});

test('a notice quotes what would act instead of showing escaped, as norvex-table does', async () => {
    // norvex-table's own quote of a --zone value it refuses.
    const nativeQuote = (value) => {
        try {
            nativeTable(['--zone', value]);
        } catch ({ stderr }) {
            return stderr.toString().match(/« (.*) »/)[1];
        }
        throw new Error(`norvex-table took --zone ${value}`);
    };
    for (const value of ['I\u001B[2J', 'III\u202Eegap', '\u0085\u2067II\u2069', 'A\tB\nC']) {
        const page = await openNorvex(session, { query: `?zone=${encodeURIComponent(value)}` });
        assert.equal(
            await notice(page),
            `Paramètre de l'adresse non reconnu, laissé de côté : « zone=${nativeQuote(value)} ». Le choix initial reste en place.`,
            JSON.stringify(value),
        );
        await page.close();
    }
    // A NUL, which no command line carries, escaped the same way.
    const page = await openNorvex(session, { query: '?zone=I%00' });
    assert.match(await notice(page), /« zone=I\\x00 »/);
    await page.close();
});

test('"Copier le lien" opens the system\'s share sheet where there is one, the clipboard if it refuses', async () => {
    await allowClipboard(session);
    const link = new URL('?zone=III&groupe=1B&site=S3&systeme=1&q=1.20&remplissage=Dense&pas=1', session.address).href;
    // A phone's sheet as the page sees it: it takes the data, its reader closes it, or it refuses.
    const cases = [
        { answer: null, notice: '', clipboard: '' },
        { answer: 'AbortError', notice: '', clipboard: '' },
        { answer: 'NotAllowedError', notice: 'Lien copié', clipboard: link },
    ];
    for (const { answer, notice: expected, clipboard } of cases) {
        const page = await session.browser.newPage();
        await page.evaluateOnNewDocument((failure) => {
            window.sharedData = [];
            navigator.share = (data) => {
                window.sharedData.push(data);
                return failure ? Promise.reject(new DOMException('', failure)) : Promise.resolve();
            };
        }, answer);
        await page.goto(new URL('?zone=III&pas=1', session.address).href, { waitUntil: 'networkidle0' });
        await page.waitForSelector('#app:not([hidden], [inert])');
        await page.evaluate(() => navigator.clipboard.writeText(''));
        await page.click('aria/Copier le lien[role="button"]');
        await page.waitForFunction(() => window.sharedData.length > 0);
        assert.deepEqual(await page.evaluate(() => window.sharedData), [{ title: 'Paramètres Norvex', url: link }]);
        await new Promise((resolve) => setTimeout(resolve, 200));
        assert.equal((await notice(page)).slice(0, expected.length), expected, String(answer));
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), clipboard, String(answer));
        await page.close();
    }
});
