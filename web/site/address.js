// The page's state in its address, in readable parameters that name the list items as the
// table tool does: ?zone=IIA&groupe=1B&site=S3&systeme=1&q=1.20&pas=0.01, and each pinned
// curve as epingle=zone,groupe,site,systeme,q, then the note's title block as texts.
// Positions are the engine's list positions; `lists` holds the engine's lists by name, and
// its site codes as `siteCode`.

import { StaticFields } from './static-fields.js';
import { escapedText } from './message-text.js';

// Each selection parameter: its name, the list it reads, and the text of an item there.
function parameters(lists) {
    return [
        { name: 'zone', key: 'zone', texts: lists.zone },
        { name: 'groupe', key: 'group', texts: lists.group },
        { name: 'site', key: 'site', texts: lists.siteCode },
        { name: 'systeme', key: 'system', texts: lists.system.map((item, index) => String(index)) },
        { name: 'q', key: 'quality', texts: lists.quality },
        { name: 'remplissage', key: 'infill', texts: lists.infill },
        { name: 'pas', key: 'step', texts: lists.step },
    ];
}

// The export's choices, by the codes norvex-table takes, when `lists.export` holds the
// engine's export lists: each written only when it is not the initial choice, so that the
// address of a page that has exported nothing stays as it was.
const ExportParameters = [
    { name: 'export', key: 'program' },
    { name: 'unite', key: 'unit' },
    { name: 'fin', key: 'end' },
    { name: 'pasexport', key: 'step' },
    { name: 'chiffres', key: 'digits' },
];

// The export's initial choices by list positions.
/** @returns {import('./engine.js').ExportChoices} */
export function initialExport(lists) {
    return /** @type {any} */ (Object.fromEntries(ExportParameters.map(({ key }) => [key, lists.export[key].initial])));
}

// The parameters a pinned curve names, in its order.
export const PinKeys = ['zone', 'group', 'site', 'system', 'quality'];
const PinParameter = 'epingle';
// The note's title block, free texts, last: where an address is too long they go first.
export const TextParameters = ['projet', 'ouvrage', 'auteur', 'date'];
// The equivalent static method's inputs as typed: its numbers before the title block, its levels
// after it, the first left out of an address too long.
const LevelsParameter = 'niveaux';
const AddressTexts = [...StaticFields.filter((name) => name !== LevelsParameter), ...TextParameters, LevelsParameter];

// A link longer than this may be cut on its way through mail and chat, and hosts refuse
// long addresses (8 KB is common): the page writes none longer and reads no parameter longer.
export const MaxLinkLength = 2000;
// Characters of a parameter quoted in a notice, as norvex-table quotes an option.
const QuotedLength = 60;
const PinCountWords = ['aucune', 'une', 'deux', 'trois', 'quatre', 'cinq'];
// Parameters a notice names before it counts the rest: a hundred would bury the page.
const NamedParameters = 3;

// The address's query for a selection, its pins (each a selection of PinKeys) and the
// texts named by TextParameters that are given and not empty.
export function formatAddress(lists, selection, pins, texts = {}, exported = null) {
    const fields = parameters(lists);
    const parts = fields.map(({ name, key, texts }) => `${name}=${encodeURIComponent(texts[selection[key]])}`);
    for (const { name, key } of exported ? ExportParameters : []) {
        const list = lists.export[key];
        if (exported[key] !== list.initial) parts.push(`${name}=${encodeURIComponent(list.codes[exported[key]])}`);
    }
    for (const pin of pins) {
        const values = PinKeys.map((key) => fields.find((field) => field.key === key).texts[pin[key]]);
        parts.push(`${PinParameter}=${values.map(encodeURIComponent).join(',')}`);
    }
    for (const name of AddressTexts.filter((text) => texts[text]))
        parts.push(`${name}=${encodeURIComponent(texts[name])}`);
    return `?${parts.join('&')}`;
}

// The query of formatAddress within `room` characters: the static method's levels are left out
// first, then the title block's texts from the last, then pinned curves from the last, until it
// fits. { query, keptPins, keptTexts, levelsKept }: keptTexts counts the title block's texts kept.
export function fitAddress(lists, selection, pins, room, texts = {}, exported = null) {
    const given = AddressTexts.filter((name) => texts[name]);
    const titleTexts = (names) => names.filter((name) => TextParameters.includes(name)).length;
    for (let kept = given.length; kept > 0; --kept) {
        const names = given.slice(0, kept);
        const someTexts = Object.fromEntries(names.map((name) => [name, texts[name]]));
        const query = formatAddress(lists, selection, pins, someTexts, exported);
        if (query.length <= room)
            return {
                query,
                keptPins: pins.length,
                keptTexts: titleTexts(names),
                levelsKept: names.includes(LevelsParameter) || !texts[LevelsParameter],
            };
    }
    for (let kept = pins.length; ; --kept) {
        const query = formatAddress(lists, selection, pins.slice(0, kept), {}, exported);
        if (query.length <= room || kept === 0)
            return { query, keptPins: kept, keptTexts: 0, levelsKept: !texts[LevelsParameter] };
    }
}

// { selection, pins, texts, refused, reasons }, and `exported` with the export's lists: what the
// query names, the initial choice for
// what it names badly; `texts` by their TextParameters name; `refused` lists the parameters
// set aside, as written, and `reasons[i]` why `refused[i]` was: { kind: 'unknown' },
// { kind: 'long' }, { kind: 'pins' } past `maxPins`, or { kind: 'repeated', kept } with the
// parameter read before it.
export function readAddress(lists, initial, query, maxPins) {
    const fields = parameters(lists);
    const selection = { ...initial };
    const exports = lists.export ? ExportParameters : [];
    const exported = lists.export ? initialExport(lists) : null;
    const pins = [];
    const texts = {};
    const refused = [];
    const reasons = [];
    const seen = new Map();
    const setAside = (written, reason) => {
        refused.push(written);
        reasons.push(reason);
    };
    for (const [name, value] of new URLSearchParams(query)) {
        const written = `${name}=${value}`;
        if (written.length > MaxLinkLength) {
            setAside(written, { kind: 'long' });
            continue;
        }
        if (AddressTexts.includes(name)) {
            if (name in texts) setAside(written, { kind: 'repeated', kept: `${name}=${texts[name]}` });
            else texts[name] = value;
            continue;
        }
        if (name === PinParameter) {
            const values = value.split(',');
            const pin = {};
            const read =
                values.length === PinKeys.length &&
                PinKeys.every((key, i) => {
                    pin[key] = fields.find((field) => field.key === key).texts.indexOf(values[i]);
                    return pin[key] >= 0;
                });
            if (!read) setAside(written, { kind: 'unknown' });
            else if (pins.length < maxPins) pins.push(pin);
            else setAside(written, { kind: 'pins' });
            continue;
        }
        const field = fields.find((candidate) => candidate.name === name);
        const exportField = exports.find((candidate) => candidate.name === name);
        const items = field ? field.texts : exportField ? lists.export[exportField.key].codes : [];
        const index = items.indexOf(value);
        if (index < 0) setAside(written, { kind: 'unknown' });
        else if (seen.has(name)) setAside(written, { kind: 'repeated', kept: seen.get(name) });
        else {
            seen.set(name, written);
            if (field) selection[field.key] = index;
            else exported[exportField.key] = index;
        }
    }
    return { selection, pins, texts, refused, reasons, ...(exported && { exported }) };
}

// A parameter as a notice quotes it: its first QuotedLength characters, escaped, then "…".
function quoted(written) {
    const characters = Array.from(written);
    const cut = characters.length > QuotedLength;
    return `« ${escapedText(characters.slice(0, QuotedLength))}${cut ? '…' : ''} »`;
}

// The quoted parameters, the first few named and the rest counted: « a », « b », « c » … et 97 autres.
function listed(items) {
    if (items.length <= NamedParameters) return items.join(', ');
    const rest = items.length - NamedParameters;
    return `${items.slice(0, NamedParameters).join(', ')} … et ${rest} ${rest === 1 ? 'autre' : 'autres'}`;
}

// The short French notice for parameters the address named that the page does not know,
// empty when there are none.
export function refusalNotice(refused) {
    if (refused.length === 0) return '';
    const named = listed(refused.map(quoted));
    return refused.length === 1
        ? `Paramètre de l'adresse non reconnu, laissé de côté : ${named}. Le choix initial reste en place.`
        : `Paramètres de l'adresse non reconnus, laissés de côté : ${named}. Les choix initiaux restent en place.`;
}

// The French notices for what readAddress set aside, one for each reason, in that order.
export function addressNotices({ refused, reasons }, maxPins) {
    const of = (kind) => refused.filter((written, i) => reasons[i].kind === kind);
    const repeated = refused
        .map((written, i) => [written, reasons[i]])
        .filter(([, reason]) => reason.kind === 'repeated')
        .map(([written, { kept }]) => `${quoted(written)} (${quoted(kept)} reste en place)`);
    const long = of('long').map(
        (written) => `${quoted(written)} (${written.length.toLocaleString('fr-FR')} caractères)`,
    );
    const overPins = of('pins').map(quoted);
    const notices = [refusalNotice(of('unknown'))];
    if (repeated.length > 0)
        notices.push(
            repeated.length === 1
                ? `Paramètre donné deux fois, laissé de côté : ${repeated[0]}.`
                : `Paramètres donnés plus d'une fois, laissés de côté : ${listed(repeated)}.`,
        );
    if (long.length > 0)
        notices.push(
            `${long.length === 1 ? "Paramètre de l'adresse trop long, laissé de côté" : "Paramètres de l'adresse trop longs, laissés de côté"} : ` +
                `${listed(long)} ; une adresse de plus de ${MaxLinkLength.toLocaleString('fr-FR')} caractères ne passe pas partout.`,
        );
    if (overPins.length > 0)
        notices.push(
            `Au plus ${PinCountWords[maxPins] ?? maxPins} courbes épinglées : ${listed(overPins)} ` +
                `${overPins.length === 1 ? 'est laissée' : 'sont laissées'} de côté.`,
        );
    return notices.filter((notice) => notice !== '');
}
