// The page: the window's selections, chart, readout and text page, every number from the
// engine compiled to WebAssembly.
import { FileFormats, Lists, loadEngine, ReadoutKeys } from './engine.js';
import { SpectrumChart } from './chart.js';

const element = (id) => document.getElementById(id);

// The radio buttons of a group, named by their items, in `columns` columns.
function fillRadioGroup(fieldset, name, { items, initial }) {
    items.forEach((item, index) => {
        const label = document.createElement('label');
        const radio = document.createElement('input');
        radio.type = 'radio';
        radio.name = name;
        radio.value = String(index);
        radio.checked = index === initial;
        label.append(radio, ` ${item}`);
        fieldset.append(label);
    });
}

function fillList(select, { items, initial }) {
    items.forEach((item, index) => select.add(new Option(item, String(index), false, index === initial)));
}

function checkedIndex(name) {
    return Number(document.querySelector(`input[name="${name}"]:checked`).value);
}

function download(bytes, fileName) {
    const url = URL.createObjectURL(new Blob([bytes], { type: 'text/plain' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = fileName;
    link.click();
    setTimeout(() => URL.revokeObjectURL(url), 0);
}

class Page {
    #engine;
    #chart;
    #lastPeriod = null;

    constructor(engine) {
        this.#engine = engine;
        fillRadioGroup(element('zone'), 'zone', engine.list(Lists.Zone));
        fillRadioGroup(element('group'), 'group', engine.list(Lists.Group));
        fillRadioGroup(element('site'), 'site', engine.list(Lists.Site));
        fillList(element('system'), engine.list(Lists.System));
        fillList(element('quality'), engine.list(Lists.Quality));
        fillList(element('infill'), engine.list(Lists.Infill));
        fillList(element('step'), engine.list(Lists.Step));

        this.#chart = new SpectrumChart(element('chart'), {
            onPeriod: (period) => this.readAt(period),
            onZoomChanged: (zoomed) => { element('undo-zoom').disabled = !zoomed; },
        });
        for (const id of ['zone', 'group', 'site', 'system', 'quality', 'infill', 'step'])
            element(id).addEventListener('change', () => this.recompute());
        element('chart').addEventListener('keydown', (event) => this.#keyed(event));
        element('undo-zoom').addEventListener('click', () => this.#chart.undoZoom());
        element('read-at').addEventListener('click', () => this.#askPeriod());
        element('period-form').addEventListener('submit', (event) => this.#periodTyped(event));
        element('period-cancel').addEventListener('click', () => element('period-dialog').close());
        element('save').addEventListener('click', () => this.save());
        element('copy-spreadsheet').addEventListener('click', () => this.copyForSpreadsheet());
        element('about-open').addEventListener('click', () => element('about-dialog').showModal());
        for (const button of document.querySelectorAll('dialog .close'))
            button.addEventListener('click', () => button.closest('dialog').close());
        this.recompute();
    }

    // Every selection change: the curve and the table again, the readout left as it is.
    recompute() {
        const result = this.#engine.recompute({
            zone: checkedIndex('zone'),
            group: checkedIndex('group'),
            site: checkedIndex('site'),
            system: Number(element('system').value),
            quality: Number(element('quality').value),
            step: Number(element('step').value),
        });
        if (result.refusal) {
            this.#tell(result.refusal);
            return;
        }
        this.#chart.setCurve(result.curve);
        element('table').value = result.table.replaceAll('\r\n', '\n');
    }

    readAt(period) {
        const { text, ordinate } = this.#engine.readout(period);
        this.#chart.setMarker(Number.isNaN(ordinate) ? null : [period, ordinate]);
        element('readout').value = text;
        this.#lastPeriod = period;
    }

    #keyed(event) {
        if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey || !(event.key in ReadoutKeys))
            return;
        event.preventDefault();
        // Before any readout a key brings it in at the axis's start, even one that cannot move.
        const period = this.#engine.keyedPeriod(this.#lastPeriod ?? 0, ReadoutKeys[event.key]);
        if (!Number.isNaN(period))
            this.readAt(period);
        else if (this.#lastPeriod === null)
            this.readAt(0);
    }

    #askPeriod() {
        element('period-refusal').textContent = '';
        element('period-dialog').showModal();
        // The last period typed, selected: typing replaces it, Enter reads it again.
        element('period-text').select();
    }

    #periodTyped(event) {
        const typed = this.#engine.typedPeriod(element('period-text').value);
        if (typed.refusal) {
            event.preventDefault();
            element('period-refusal').textContent = typed.refusal;
            return;
        }
        this.readAt(typed.period);
        element('chart').focus();
    }

    save() {
        const format = element('staad').checked ? FileFormats.Staad : FileFormats.Sap;
        const file = this.#engine.fileBytes(element('table').value, format);
        if (file.refusal) {
            this.#tell(file.refusal);
            return;
        }
        this.#tell('');
        download(file.bytes, 'norvex.txt');
    }

    async copyForSpreadsheet() {
        const copy = this.#engine.spreadsheetText(element('table').value);
        if (copy.refusal) {
            this.#tell(copy.refusal);
            return;
        }
        try {
            await navigator.clipboard.writeText(copy.text);
            this.#tell('');
        } catch {
            this.#tell("Le presse-papiers a refusé le texte : le navigateur n'autorise pas cette page à y écrire.");
        }
    }

    #tell(message) {
        element('message').textContent = message;
    }
}

export async function start() {
    const engine = await loadEngine(fetch(new URL('norvex.wasm', import.meta.url)));
    element('app').hidden = false;
    element('status').hidden = true;
    return new Page(engine);
}
