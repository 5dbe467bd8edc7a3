// The selection's controls: the page's radio groups and list boxes by their ids, and their
// items as markup from the engine's lists, written alike into the build's page, the worker's
// and the page itself.

export const RadioGroups = ['zone', 'group', 'site'];
export const ListBoxes = ['system', 'quality', 'infill', 'step'];

export const escaped = (text) =>
    String(text).replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('>', '&gt;').replaceAll('"', '&quot;');

// A radio group's buttons named `name`, one an item, the one at `checked` checked.
export const radiosMarkup = (name, items, checked) =>
    items
        .map(
            (item, index) =>
                `<label><input type="radio" name="${name}" value="${index}"${index === checked ? ' checked' : ''} /> ${escaped(item)}</label>`,
        )
        .join('');

// A list box's options, one an item, the one at `selected` selected (none for -1).
export const optionsMarkup = (items, selected = -1) =>
    items
        .map(
            (item, index) =>
                `<option value="${index}"${index === selected ? ' selected' : ''}>${escaped(item)}</option>`,
        )
        .join('');

// The chosen system's whole name and its R, which the closed list cuts and never shows.
export const systemChosenMarkup = (system, behaviour) => `${escaped(system)} <span>· ${escaped(behaviour)}</span>`;
