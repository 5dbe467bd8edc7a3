// The page's state in its address, in readable parameters that name the list items as the
// table tool does: ?zone=IIA&groupe=1B&site=S3&systeme=1&q=1.20&pas=0.01, and each pinned
// curve as epingle=zone,groupe,site,systeme,q. Positions are the engine's list positions;
// `lists` holds the engine's lists by name, and its site codes as `siteCode`.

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

// The parameters a pinned curve names, in its order.
const PinKeys = ['zone', 'group', 'site', 'system', 'quality'];
const PinParameter = 'epingle';

// The address's query for a selection and its pins (each a selection of PinKeys).
export function formatAddress(lists, selection, pins) {
    const fields = parameters(lists);
    const parts = fields.map(({ name, key, texts }) => `${name}=${encodeURIComponent(texts[selection[key]])}`);
    for (const pin of pins) {
        const values = PinKeys.map((key) => fields.find((field) => field.key === key).texts[pin[key]]);
        parts.push(`${PinParameter}=${values.map(encodeURIComponent).join(',')}`);
    }
    return `?${parts.join('&')}`;
}

// { selection, pins, refused }: what the query names, the initial choice for what it names
// badly; `refused` lists the parameters set aside, as written.
export function readAddress(lists, initial, query, maxPins) {
    const fields = parameters(lists);
    const selection = { ...initial };
    const pins = [];
    const refused = [];
    const seen = new Set();
    for (const [name, value] of new URLSearchParams(query)) {
        const written = `${name}=${value}`;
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
    return { selection, pins, refused };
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
