// The equivalent static method as a view of the page: its inputs typed or pasted, its results the
// table tool's table, computed again at every keystroke and at every change of the selections.
import { StaticFields } from './static-fields.js';

/** @typedef {import('./engine.js').Engine} Engine */

const element = (id) => document.getElementById(id);
// The same element as the page's HTML makes it: a text field, the levels' text area or the
// case's list box.
const field = (name) =>
    /** @type {HTMLInputElement | HTMLTextAreaElement | HTMLSelectElement} */ (element(`static-${name}`));
const caseList = () => /** @type {HTMLSelectElement} */ (field('cas'));

// The tool's table as a table element: a header row, then a row per line, the first cell naming it.
function fillTable(table, lines) {
    const [header, ...rows] = lines.map((line) => line.split('\t'));
    const head = document.createElement('thead');
    head.append(rowOf(header, () => 'th', 'col'));
    const body = document.createElement('tbody');
    body.append(...rows.map((cells) => rowOf(cells, (i) => (i === 0 ? 'th' : 'td'), 'row')));
    table.replaceChildren(head, body);
}

function rowOf(cells, tag, scope) {
    const row = document.createElement('tr');
    row.append(
        ...cells.map((text, i) => {
            const cell = document.createElement(tag(i));
            cell.textContent = text;
            if (cell.tagName === 'TH') cell.scope = scope;
            return cell;
        }),
    );
    return row;
}

export class StaticMethodView {
    /** @type {Engine} */
    #engine;
    #selection;
    #onTyped;
    #table = null;
    #shownTexts = null; // the inputs of the results shown

    // `selection()` the page's selection by list positions; `texts` what the address gave, by
    // StaticFields' names; `onTyped()` after each input.
    constructor(engine, { caseItems, selection, texts, onTyped }) {
        this.#engine = engine;
        this.#selection = selection;
        this.#onTyped = onTyped;
        const cases = caseList();
        cases.append(
            new Option('', ''),
            ...caseItems.map((item, i) => new Option(`${i + 1} : ${item}`, String(i + 1))),
        );
        for (const name of StaticFields) {
            field(name).addEventListener(name === 'cas' ? 'change' : 'input', () => {
                this.compute();
                this.#onTyped();
            });
        }
        element('static-copy').addEventListener('click', () => this.copy());
        this.setTexts(texts);
    }

    // The inputs `texts` gives by StaticFields' names, the others emptied, and their results.
    setTexts(texts) {
        for (const name of StaticFields) field(name).value = texts[name] ?? '';
        this.compute();
    }

    // What the address keeps: every input given.
    addressTexts() {
        return Object.fromEntries(StaticFields.map((name) => [name, field(name).value]).filter(([, value]) => value));
    }

    // The results for the inputs and the selection of the moment; a refused input is told and
    // leaves the results shown as they were.
    compute() {
        const selection = this.#selection();
        const proposed = this.#engine.proposedCase(selection.system);
        caseList().options[0].text = `Proposé par le système (cas ${proposed})`;
        element('static-selection').textContent = `Sélection : ${this.#engine.selectionLabel(selection)}`;
        const levelsGiven = field('niveaux').value.trim() !== '';
        for (const name of ['hauteur', 'poids']) field(name).disabled = levelsGiven && field(name).value === '';
        const { table, refusal } = this.#engine.staticTable(selection, this.#texts());
        element('static-message').textContent = refusal ?? '';
        if (refusal) return;
        this.#table = table;
        this.#shownTexts = this.#texts();
        const [main, levels] = table.split('\n\n');
        fillTable(element('static-results'), main.trimEnd().split('\n'));
        element('static-levels').hidden = levels === undefined;
        if (levels !== undefined) fillTable(element('static-levels'), levels.trimEnd().split('\n'));
        const factors = main
            .split('\n')
            .find((line) => line.startsWith('facteur'))
            ?.split('\t')
            .slice(1);
        element('static-factor').textContent = factors
            ? `Facteur des réponses modales (0,8 V / Vt) : X ${factors[0]}   Y ${factors[1]}`
            : '';
        /** @type {HTMLButtonElement} */ (element('static-copy')).disabled = false;
    }

    // The results shown, as the table tool writes them; null before any.
    shownTable() {
        return this.#table;
    }

    // The inputs of the results shown, as typed, for the note's page on them; null before any.
    noteTexts() {
        return this.#shownTexts;
    }

    // The results shown, with a decimal comma, as a French spreadsheet pastes them as numbers.
    async copy() {
        if (this.#shownTexts === null) return;
        const { table } = this.#engine.staticTable(this.#selection(), this.#shownTexts, true);
        try {
            await navigator.clipboard.writeText(table);
            element('static-message').textContent = '';
        } catch {
            element('static-message').textContent =
                "Le presse-papiers a refusé le tableau : le navigateur n'autorise pas cette page à y écrire.";
        }
    }

    #texts() {
        return Object.fromEntries(StaticFields.map((name) => [name, field(name).value]));
    }
}
