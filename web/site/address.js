// The page's state in its address, in readable parameters that name the list items as the
// table tool does: ?zone=IIA&groupe=1B&site=S3&systeme=1&q=1.20&pas=0.01, and each pinned
// curve as epingle=zone,groupe,site,systeme,q, then the note's title block as texts.
// Positions are the engine's list positions.

// The site's code, "S3" for "S3: Site Meuble": what the table tool's --site takes.
const siteCode = (item) => item.slice(0, item.indexOf(':'));

// Each selection parameter: its name, the list it reads, and the text of an item there.
function parameters(lists) {
    return [
        { name: 'zone', key: 'zone', texts: lists.zone },
        { name: 'groupe', key: 'group', texts: lists.group },
        { name: 'site', key: 'site', texts: lists.site.map(siteCode) },
        { name: 'systeme', key: 'system', texts: lists.system.map((item, index) => String(index)) },
        { name: 'q', key: 'quality', texts: lists.quality },
        { name: 'remplissage', key: 'infill', texts: lists.infill },
        { name: 'pas', key: 'step', texts: lists.step },
    ];
}

// The parameters a pinned curve names, in its order.
const PinKeys = ['zone', 'group', 'site', 'system', 'quality'];
const PinParameter = 'epingle';
// The note's title block, free texts, last: where an address is too long they go first.
export const TextParameters = ['projet', 'ouvrage', 'auteur', 'date'];

// The address's query for a selection, its pins (each a selection of PinKeys) and the
// texts named by TextParameters that are given and not empty.
export function formatAddress(lists, selection, pins, texts = {}) {
    const fields = parameters(lists);
    const parts = fields.map(({ name, key, texts }) => `${name}=${encodeURIComponent(texts[selection[key]])}`);
    for (const pin of pins) {
        const values = PinKeys.map((key) => fields.find((field) => field.key === key).texts[pin[key]]);
        parts.push(`${PinParameter}=${values.map(encodeURIComponent).join(',')}`);
    }
    for (const name of TextParameters.filter((text) => texts[text]))
        parts.push(`${name}=${encodeURIComponent(texts[name])}`);
    return `?${parts.join('&')}`;
}

// { selection, pins, texts, refused }: what the query names, the initial choice for what it
// names badly; `texts` by their TextParameters name; `refused` lists the parameters set
// aside, as written.
export function readAddress(lists, initial, query, maxPins) {
    const fields = parameters(lists);
    const selection = { ...initial };
    const pins = [];
    const texts = {};
    const refused = [];
    const seen = new Set();
    for (const [name, value] of new URLSearchParams(query)) {
        const written = `${name}=${value}`;
        if (TextParameters.includes(name) && !(name in texts)) {
            texts[name] = value;
            continue;
        }
        if (name === PinParameter) {
            const values = value.split(',');
            const pin = {};
            const read = values.length === PinKeys.length && PinKeys.every((key, i) => {
                pin[key] = fields.find((field) => field.key === key).texts.indexOf(values[i]);
                return pin[key] >= 0;
            });
            if (read && pins.length < maxPins)
                pins.push(pin);
            else
                refused.push(written);
            continue;
        }
        const field = fields.find((candidate) => candidate.name === name);
        const index = field && !seen.has(name) ? field.texts.indexOf(value) : -1;
        if (index < 0) {
            refused.push(written);
            continue;
        }
        seen.add(name);
        selection[field.key] = index;
    }
    return { selection, pins, texts, refused };
}

// The short French notice for what the address named badly, empty when all was read.
export function refusalNotice(refused) {
    if (refused.length === 0)
        return '';
    const named = refused.map((written) => `« ${written} »`).join(', ');
    return refused.length === 1
        ? `Paramètre de l'adresse non reconnu, laissé de côté : ${named}. Le choix initial reste en place.`
        : `Paramètres de l'adresse non reconnus, laissés de côté : ${named}. Les choix initiaux restent en place.`;
}
