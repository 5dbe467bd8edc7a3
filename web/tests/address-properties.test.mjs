// The page's address under property tests (fast-check): whatever the query, reading it never
// throws and gives a state the page can show, with the French notice exactly when something was
// set aside; every state the page can reach writes an address that reads back to that state, and
// fitted to a link's length it keeps a part that reads back alike.
import assert from 'node:assert/strict';
import { before, test } from 'node:test';

import fc from 'fast-check';

import { loadSiteEngine, siteModule } from './support/site-engine.mjs';

const { List, Lists } = await siteModule('engine.js');
const { addressNotices, fitAddress, formatAddress, MaxLinkLength, readAddress, TextParameters } =
    await siteModule('address.js');
const { MaxPins } = await siteModule('pinned-curves.js');
const PinKeys = ['zone', 'group', 'site', 'system', 'quality'];
// The address's name for each part of the state.
const ParameterNames = {
    zone: 'zone',
    group: 'groupe',
    site: 'site',
    system: 'systeme',
    quality: 'q',
    infill: 'remplissage',
    step: 'pas',
};
const SelectionKeys = Object.keys(ParameterNames);

let lists;
let initial;

before(async () => {
    const { engine, lists: items } = await loadSiteEngine();
    lists = { ...items, siteCode: engine.list(List.SiteCode).items };
    initial = Object.fromEntries(
        Object.entries(Lists).map(([name, list]) => [name.toLowerCase(), engine.list(list).initial]),
    );
});

// The query as the page finds it in window.location.search once the browser has parsed the URL.
const locationSearch = (query) => new URL(`https://norvex.example/?${query.replace(/^\?/, '')}`).search;

// Plain objects, as the page builds its states.
const positions = (keys) =>
    fc.record(Object.fromEntries(keys.map((key) => [key, fc.nat({ max: lists[key].length - 1 })])), {
        noNullPrototype: true,
    });

// Why readAddress sets a parameter aside.
const Reasons = ['unknown', 'long', 'pins', 'repeated'];
// Control characters and direction marks, which a notice quotes escaped.
const EscapedInNotices = /[\u0000-\u001F\u007F-\u009F\u061C\u200E\u200F\u202A-\u202E\u2066-\u2069]/;

// The title block as typed: any texts, empty ones too, some not given at all.
const titleTexts = (text = fc.string({ unit: 'binary', maxLength: 40 })) =>
    fc.record(Object.fromEntries(TextParameters.map((name) => [name, text])), {
        requiredKeys: [],
        noNullPrototype: true,
    });

// The texts an address keeps: the given ones that are not empty, in the title block's order.
const writtenTexts = (texts) =>
    Object.fromEntries(TextParameters.filter((name) => texts[name]).map((name) => [name, texts[name]]));

const reachableStates = (text) =>
    fc.record(
        {
            selection: positions(SelectionKeys),
            pins: fc.array(positions(PinKeys), { maxLength: MaxPins }),
            texts: titleTexts(text),
        },
        { noNullPrototype: true },
    );

const readBack = (query) => readAddress(lists, initial, locationSearch(query), MaxPins);

// The texts each parameter takes, as the table tool's options name the list items.
const parameterTexts = () =>
    Object.fromEntries(
        Object.entries(ParameterNames).map(([key, name]) => [
            name,
            key === 'site'
                ? lists.site.map((item) => item.slice(0, item.indexOf(':')))
                : key === 'system'
                  ? lists.system.map((item, index) => String(index))
                  : lists[key],
        ]),
    );

// Lone surrogates as U+FFFD, which encodeURIComponent takes: String.prototype.toWellFormed,
// which Debian 12's Node.js 18 lacks.
const wellFormed = (text) => text.replace(/\p{Cs}/gu, '\uFFFD');

// Queries near the page's own: parameters it reads, pins beyond the most it keeps, unknown names,
// stray separators, percent escapes whole and broken, and any characters at all.
const queries = () => {
    const texts = parameterTexts();
    const anyText = fc.string({ unit: 'binary', maxLength: 12 });
    const known = fc
        .constantFrom(...Object.keys(texts))
        .chain((name) => fc.constantFrom(...texts[name]).map((text) => [name, text]));
    const pinTexts = [texts.zone, texts.groupe, texts.site, texts.systeme, texts.q];
    const pin = fc
        .tuple(...pinTexts.map((list) => fc.constantFrom(...list)))
        .map((values) => ['epingle', values.join(',')]);
    const titled = fc.tuple(
        fc.constantFrom(...TextParameters),
        fc.oneof(anyText, fc.constant('x'.repeat(MaxLinkLength))),
    );
    const name = fc.oneof(
        fc.constantFrom(...Object.keys(texts), ...TextParameters, 'epingle', '', '__proto__', 'constructor', 'Zone'),
        anyText,
    );
    const value = fc.oneof(
        fc.constantFrom(...Object.values(texts).flat(), ...lists.site, '', '%', '%C3%A9', '%E9', '%zz', '+', ','),
        anyText,
        fc.array(fc.constantFrom(...pinTexts.flat(), ''), { maxLength: 6 }).map((parts) => parts.join(',')),
    );
    const written = fc
        .oneof(known, pin, pin, titled, fc.tuple(name, value))
        .chain(([n, v]) =>
            fc.oneof(
                fc.constant(`${n}=${v}`),
                fc.constant(`${encodeURIComponent(wellFormed(n))}=${encodeURIComponent(wellFormed(v))}`),
                fc.constant(n),
            ),
        );
    const structured = fc
        .tuple(
            fc.constantFrom('?', '', '??', '&'),
            fc.array(written, { maxLength: 12 }),
            fc.constantFrom('&', ';', '&&'),
        )
        .map(([start, parts, separator]) => start + parts.join(separator));
    return fc.oneof(
        structured,
        structured,
        fc.string({ unit: 'binary', maxLength: 200 }),
        fc.string({ unit: 'grapheme', maxLength: 60 }),
    );
};

function assertShowable({ selection, pins }) {
    assert.deepEqual(Object.keys(selection).sort(), [...SelectionKeys].sort());
    for (const key of SelectionKeys)
        assert.ok(Number.isInteger(selection[key]) && selection[key] >= 0 && selection[key] < lists[key].length, key);
    assert.ok(pins.length <= MaxPins);
    for (const pin of pins) {
        assert.deepEqual(Object.keys(pin).sort(), [...PinKeys].sort());
        for (const key of PinKeys)
            assert.ok(Number.isInteger(pin[key]) && pin[key] >= 0 && pin[key] < lists[key].length, key);
    }
}

test('every state the page can reach writes an address that reads back to it', () => {
    fc.assert(
        fc.property(reachableStates(), ({ selection, pins, texts }) => {
            const query = formatAddress(lists, selection, pins, texts);
            assert.deepEqual(readBack(query), {
                selection,
                pins,
                texts: writtenTexts(texts),
                refused: [],
                reasons: [],
            });
        }),
        { numRuns: 2000 },
    );
});

// Texts long enough, in characters the address escapes, to leave some out; rooms down to the
// selection alone, as a long origin leaves, where pins go too.
test('every state fitted to a link is at most its room long, reads back to its kept part and keeps all that fits', () => {
    const longText = fc.oneof(
        fc.string({ unit: 'binary', maxLength: 40 }),
        fc.string({ unit: 'binary', maxLength: 400 }),
        fc.string({ unit: 'grapheme-ascii', minLength: 300, maxLength: 900 }),
    );
    const rooms = fc.oneof(
        fc.constant(MaxLinkLength),
        fc.integer({ min: 0, max: MaxLinkLength }),
        fc.integer({ min: 0, max: 250 }),
    );
    fc.assert(
        fc.property(reachableStates(longText), rooms, ({ selection, pins, texts }, someRoom) => {
            const room = Math.max(someRoom, formatAddress(lists, selection, []).length);
            const { query, keptPins, keptTexts } = fitAddress(lists, selection, pins, room, texts);
            assert.ok(query.length <= room && query.length <= MaxLinkLength, `${query.length} > ${room}`);
            const given = TextParameters.filter((name) => texts[name]);
            const kept = Object.fromEntries(given.slice(0, keptTexts).map((name) => [name, texts[name]]));
            assert.deepEqual(readBack(query), {
                selection,
                pins: pins.slice(0, keptPins),
                texts: kept,
                refused: [],
                reasons: [],
            });
            // Texts go before pins, and only what does not fit.
            assert.ok(keptTexts === 0 || keptPins === pins.length);
            if (keptTexts < given.length) {
                const oneMore = Object.fromEntries(given.slice(0, keptTexts + 1).map((name) => [name, texts[name]]));
                assert.ok(formatAddress(lists, selection, pins, oneMore).length > room, 'a text left out that fits');
            }
            if (keptPins < pins.length)
                assert.ok(
                    formatAddress(lists, selection, pins.slice(0, keptPins + 1)).length > room,
                    'a pin left out that fits',
                );
        }),
        { numRuns: 1000 },
    );
});

test('any query reads as a state the page can show, with the notice exactly when a part is set aside', () => {
    fc.assert(
        fc.property(queries(), (query) => {
            for (const search of [query, locationSearch(query)]) {
                const read = readAddress(lists, initial, search, MaxPins);
                assertShowable(read);
                assert.equal(read.reasons.length, read.refused.length);
                assert.ok(read.reasons.every(({ kind }) => Reasons.includes(kind)));
                const notices = addressNotices(read, MaxPins);
                assert.equal(notices.length, new Set(read.reasons.map(({ kind }) => kind)).size);
                if (read.reasons.some(({ kind }) => kind === 'unknown'))
                    assert.match(notices[0], /^Paramètres? de l'adresse non reconnus?, laissés? de côté : « /);
                // Of each kind the first three are quoted, the others counted.
                for (const kind of Reasons) {
                    const refused = read.refused.filter((written, i) => read.reasons[i].kind === kind);
                    for (const written of refused.slice(0, 3)) {
                        // Escaped in the notice, checked against norvex-table in address.test.mjs.
                        if (EscapedInNotices.test(written)) continue;
                        const shown = Array.from(written);
                        const quoted = shown.length > 60 ? `« ${shown.slice(0, 60).join('')}…` : `« ${written} »`;
                        assert.ok(
                            notices.some((notice) => notice.includes(quoted)),
                            written,
                        );
                    }
                    const rest = refused.length - 3;
                    if (rest > 0)
                        assert.ok(
                            notices.some((notice) => notice.includes(` … et ${rest} autre${rest > 1 ? 's' : ''}`)),
                            `${rest} more ${kind}`,
                        );
                }
                // A title text is kept the first time it is not too long; after that, it is repeated.
                const given = [...new URLSearchParams(search)].map(([name, value]) => [name, `${name}=${value}`]);
                const keptText = (name) =>
                    given.find(([n, written]) => n === name && written.length <= MaxLinkLength)?.[1];
                for (const name of TextParameters)
                    assert.equal(name in read.texts ? `${name}=${read.texts[name]}` : undefined, keptText(name), name);
                read.refused.forEach((written, i) => {
                    const name = written.slice(0, written.indexOf('='));
                    if (TextParameters.includes(name))
                        assert.deepEqual(
                            read.reasons[i],
                            written.length > MaxLinkLength
                                ? { kind: 'long' }
                                : { kind: 'repeated', kept: keptText(name) },
                        );
                });
                // Each parameter read once into the state or a pin, or named in the notice; nothing changed unnamed.
                const parameters = [...new URLSearchParams(search)];
                const texts = parameterTexts();
                const knownNames = new Set(parameters.map(([name]) => name).filter((name) => name in texts));
                const readIntoSelection =
                    parameters.length - read.refused.length - read.pins.length - Object.keys(read.texts).length;
                assert.ok(readIntoSelection >= 0 && readIntoSelection <= knownNames.size, 'each parameter read once');
                for (const [key, name] of Object.entries(ParameterNames)) {
                    if (read.selection[key] !== initial[key])
                        assert.ok(
                            parameters.some(([n, v]) => n === name && v === texts[name][read.selection[key]]),
                            name,
                        );
                }
                // The page then writes the address of what it shows, which reads back without a notice.
                const rewritten = formatAddress(lists, read.selection, read.pins, read.texts);
                assert.deepEqual(readBack(rewritten), {
                    selection: read.selection,
                    pins: read.pins,
                    texts: writtenTexts(read.texts),
                    refused: [],
                    reasons: [],
                });
            }
        }),
        { numRuns: 5000 },
    );
});

test('a query naming nothing the page knows leaves the initial choices', () => {
    fc.assert(
        fc.property(
            fc.array(
                fc.tuple(fc.string({ unit: 'grapheme', maxLength: 8 }), fc.string({ unit: 'grapheme', maxLength: 8 })),
                { maxLength: 6 },
            ),
            (pairs) => {
                const search = `?${pairs.map(([name, value]) => `x${encodeURIComponent(name)}=${encodeURIComponent(value)}`).join('&')}`;
                const read = readAddress(lists, initial, search, MaxPins);
                assert.deepEqual(read.selection, initial);
                assert.deepEqual(read.pins, []);
                assert.equal(read.refused.length, pairs.length);
            },
        ),
        { numRuns: 1000 },
    );
});
