// "Vérifications du modèle": the analysis program's modal and storey tables pasted, checked by
// the engine with the selection's R, the results as the table tool's blocks, one table each.

/** @typedef {import('./engine.js').Engine} Engine */

const element = (id) => document.getElementById(id);
// The same element as the page's HTML makes it: a text field or text area, or a button.
const textField = (id) => /** @type {HTMLInputElement | HTMLTextAreaElement} */ (element(id));
const button = (id) => /** @type {HTMLButtonElement} */ (element(id));

// The blocks of the table tool's text: a title line, a header line, rows; an empty line between.
export function blocksOf(text) {
    return text
        .split('\n\n')
        .map((block) => block.replace(/\n$/, '').split('\n'))
        .filter((lines) => lines.length > 1)
        .map(([title, header, ...rows]) => ({
            title,
            header: header.split('\t'),
            rows: rows.map((row) => row.split('\t')),
        }));
}

function tableOf(block, index) {
    const table = document.createElement('table');
    const caption = Object.assign(document.createElement('caption'), {
        textContent: block.title,
        id: `check-block-${index}`,
    });
    const head = document.createElement('tr');
    head.append(
        ...block.header.map((cell) => Object.assign(document.createElement('th'), { textContent: cell, scope: 'col' })),
    );
    const body = document.createElement('tbody');
    for (const row of block.rows) {
        const line = document.createElement('tr');
        line.append(...row.map((cell) => Object.assign(document.createElement('td'), { textContent: cell })));
        body.append(line);
    }
    table.append(caption, Object.assign(document.createElement('thead'), {}), body);
    table.tHead.append(head);
    return table;
}

const blank = (text) => text.trim() === '';

export class ModelChecksView {
    /** @type {Engine} */
    #engine;
    #system;
    #copy;
    #notify;

    // `system()` gives the selection's system, whose R the drifts take; `copy(text)` puts a text
    // on the clipboard and tells how it went; `notify(message)` tells the page's notice.
    constructor(engine, { system, copy, notify }) {
        this.#engine = engine;
        this.#system = system;
        this.#copy = copy;
        this.#notify = notify;
        for (const id of ['check-modes', 'check-storeys']) element(id).addEventListener('input', () => this.check());
        element('checks-copy').addEventListener('click', () => this.#copy(this.#checked(true).text));
        element('checks-offer').addEventListener('click', () => this.#offer());
        element('checks-open').addEventListener('click', () => this.#show(true));
        element('checks-close').addEventListener('click', () => this.#show(false));
    }

    // The tables' texts checked, each with the decimal mark asked for: the texts, then the refusals.
    #checked(comma) {
        const texts = [];
        const refusals = [];
        const modes = textField('check-modes').value;
        const storeys = textField('check-storeys').value;
        for (const result of [
            blank(modes) ? null : this.#engine.modalMassText(modes, comma),
            blank(storeys)
                ? null
                : this.#engine.storeyChecksText(storeys, textField('static-niveaux').value, this.#system(), comma),
        ]) {
            if (result?.refusal) refusals.push(result.refusal);
            else if (result) texts.push(result.text);
        }
        return { text: texts.join('\n'), refusals };
    }

    // Both tables checked again: at every keystroke in them and at every change of the selection.
    check() {
        if (element('checks-view').hidden) return;
        const { text, refusals } = this.#checked(false);
        element('checks-refusals').textContent = refusals.join(' ');
        element('checks-results').replaceChildren(...blocksOf(text).map(tableOf));
        button('checks-copy').disabled = text === '';
        button('checks-offer').disabled = text === '';
        element('checks-r').textContent =
            `δk = R × δek avec ${this.#engine.behaviourLabel(this.#system())}, celui du système choisi`;
    }

    // The fundamental periods and the lowest storey's shears typed into the static method's
    // fields, which its view, and the address, then follow.
    #offer() {
        this.#checked(false);
        const { periods, shears } = this.#engine.modelResults();
        const fields = {
            'static-tx': periods[0],
            'static-ty': periods[1],
            'static-vx': shears[0],
            'static-vy': shears[1],
        };
        for (const [id, value] of Object.entries(fields)) {
            if (value === null) continue;
            textField(id).value = String(value);
            element(id).dispatchEvent(new Event('input', { bubbles: true }));
        }
        this.#notify('T modèle et Vt reportés dans la méthode statique équivalente.');
    }

    // The tables as they stand, for the note ('' for a blank one), and the static method's levels,
    // which give Pk.
    noteTables() {
        const typed = (id) => (blank(textField(id).value) ? '' : textField(id).value);
        return {
            modes: typed('check-modes'),
            storeys: typed('check-storeys'),
            levels: textField('static-niveaux').value,
        };
    }

    // Out of sight, as another view opens.
    hide() {
        element('checks-view').hidden = true;
        element('app').hidden = false;
    }

    #show(shown) {
        element('checks-view').hidden = !shown;
        element('app').hidden = shown;
        element('static-view').hidden = true;
        element('app').classList.remove('behind-note');
        if (shown) {
            this.check();
            element('check-modes').focus();
        } else {
            element('checks-open').focus();
        }
    }
}
