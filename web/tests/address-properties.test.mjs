// The page's address under property tests (fast-check): whatever the query, reading it never
// throws and gives a state the page can show, with the French notice exactly when something was
// set aside; every state the page can reach writes an address that reads back to that state.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join, resolve } from 'node:path';
import { before, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import fc from 'fast-check';

import { SiteFolder } from './browser.mjs';

const site = (file) => pathToFileURL(resolve(SiteFolder, file));
const { Lists, loadEngine } = await import(site('engine.js'));
const { formatAddress, readAddress, refusalNotice } = await import(site('address.js'));
const { PinStyles } = await import(site('chart-drawing.js'));

const MaxPins = PinStyles.length; // one style a pinned curve, as the page allows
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

let lists;
let initial;

before(async () => {
    const engine = await loadEngine(readFile(join(SiteFolder, 'norvex.wasm')));
    const read = Object.entries(Lists).map(([name, list]) => [name.toLowerCase(), engine.list(list)]);
    lists = Object.fromEntries(read.map(([key, { items }]) => [key, items]));
    initial = Object.fromEntries(read.map(([key, list]) => [key, list.initial]));
});

// The query as the page finds it in window.location.search once the browser has parsed the URL.
const locationSearch = (query) => new URL(`https://norvex.example/?${query.replace(/^\?/, '')}`).search;

// Plain objects, as the page builds its states.
const positions = (keys) =>
    fc.record(Object.fromEntries(keys.map((key) => [key, fc.nat({ max: lists[key].length - 1 })])), {
        noNullPrototype: true,
    });

const reachableStates = () =>
    fc.record(
        { selection: positions(Object.keys(lists)), pins: fc.array(positions(PinKeys), { maxLength: MaxPins }) },
        { noNullPrototype: true },
    );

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
    const name = fc.oneof(
        fc.constantFrom(...Object.keys(texts), 'epingle', '', '__proto__', 'constructor', 'Zone'),
        anyText,
    );
    const value = fc.oneof(
        fc.constantFrom(...Object.values(texts).flat(), ...lists.site, '', '%', '%C3%A9', '%E9', '%zz', '+', ','),
        anyText,
        fc.array(fc.constantFrom(...pinTexts.flat(), ''), { maxLength: 6 }).map((parts) => parts.join(',')),
    );
    const written = fc
        .oneof(known, pin, pin, fc.tuple(name, value))
        .chain(([n, v]) =>
            fc.oneof(
                fc.constant(`${n}=${v}`),
                fc.constant(`${encodeURIComponent(n.toWellFormed())}=${encodeURIComponent(v.toWellFormed())}`),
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
    for (const [key, items] of Object.entries(lists))
        assert.ok(Number.isInteger(selection[key]) && selection[key] >= 0 && selection[key] < items.length, key);
    assert.ok(pins.length <= MaxPins);
    for (const pin of pins) {
        assert.deepEqual(Object.keys(pin).sort(), [...PinKeys].sort());
        for (const key of PinKeys)
            assert.ok(Number.isInteger(pin[key]) && pin[key] >= 0 && pin[key] < lists[key].length, key);
    }
}

test('every state the page can reach writes an address that reads back to it', () => {
    fc.assert(
        fc.property(reachableStates(), ({ selection, pins }) => {
            const query = formatAddress(lists, selection, pins);
            assert.deepEqual(readAddress(lists, initial, locationSearch(query), MaxPins), {
                selection,
                pins,
                refused: [],
            });
        }),
        { numRuns: 2000 },
    );
});

test('any query reads as a state the page can show, with the notice exactly when a part is set aside', () => {
    fc.assert(
        fc.property(queries(), (query) => {
            for (const search of [query, locationSearch(query)]) {
                const read = readAddress(lists, initial, search, MaxPins);
                assertShowable(read);
                const notice = refusalNotice(read.refused);
                assert.equal(notice === '', read.refused.length === 0);
                if (read.refused.length > 0) {
                    assert.match(notice, /^Paramètres? de l'adresse non reconnus?, laissés? de côté : « /);
                    for (const written of read.refused) assert.ok(notice.includes(`« ${written} »`), written);
                }
                // Each parameter read once into the state or a pin, or named in the notice; nothing changed unnamed.
                const parameters = [...new URLSearchParams(search)];
                const texts = parameterTexts();
                const knownNames = new Set(parameters.map(([name]) => name).filter((name) => name in texts));
                const readIntoSelection = parameters.length - read.refused.length - read.pins.length;
                assert.ok(readIntoSelection >= 0 && readIntoSelection <= knownNames.size, 'each parameter read once');
                for (const [key, name] of Object.entries(ParameterNames)) {
                    if (read.selection[key] !== initial[key])
                        assert.ok(
                            parameters.some(([n, v]) => n === name && v === texts[name][read.selection[key]]),
                            name,
                        );
                }
                // The page then writes the address of what it shows, which reads back without a notice.
                const rewritten = formatAddress(lists, read.selection, read.pins);
                assert.deepEqual(readAddress(lists, initial, locationSearch(rewritten), MaxPins), {
                    selection: read.selection,
                    pins: read.pins,
                    refused: [],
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
