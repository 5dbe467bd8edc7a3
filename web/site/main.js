// The page: the window's selections, chart, readout and text page, every number from the
// engine compiled to WebAssembly.
import { addressNotices, fitAddress, formatAddress, MaxLinkLength, readAddress } from './address.js';
import { loadEngine, ReadoutKeys, TableFormat } from './engine.js';
import { SpectrumChart } from './chart.js';
import { ListBoxes, optionsMarkup, RadioGroups, systemChosenMarkup } from './controls.js';
import { fitSheet } from './note-scale.js';
import { writeNote } from './note.js';
import { Notices } from './notices.js';
import { ModelChecksView } from './model-checks.js';
import { keepOffline } from './offline.js';
import { reportUnexpectedErrors } from './page-errors.js';
import { MaxPins, PinnedCurves } from './pinned-curves.js';
import { StaticMethodView } from './static-method.js';
import { TitleBlockFields } from './title-block.js';

const element = (id) => document.getElementById(id);
// The same element as the page's HTML makes it: a dialog, a field with a value (input, text
// area or list box), a radio button or a text field.
const dialog = (id) => /** @type {HTMLDialogElement} */ (element(id));
const field = (id) => /** @type {HTMLInputElement | HTMLTextAreaElement | HTMLSelectElement} */ (element(id));
const input = (id) => /** @type {HTMLInputElement} */ (element(id));
const radio = (selector) => /** @type {HTMLInputElement} */ (document.querySelector(selector));

function checkedIndex(name) {
    return Number(radio(`input[name="${name}"]:checked`).value);
}

// The address follows the choices once they rest: Chromium's replaceState costs a few
// milliseconds of the change's frame, and it ignores calls that come too many at a time.
const AddressDelayMs = 250;

function download(bytes, fileName) {
    const url = URL.createObjectURL(new Blob([bytes], { type: 'text/plain' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = fileName;
    link.click();
    setTimeout(() => URL.revokeObjectURL(url), 0);
}

// A button that disables itself under the keyboard's focus would drop the focus to the page's
// body; the chart, where the keys do something, takes it instead.
function setDisabled(button, disabled) {
    const focused = document.activeElement === button;
    button.disabled = disabled;
    if (disabled && focused) element('chart').focus();
}

// The readout's keys that zoom the chart: the factor applied to the periods shown.
const ZoomKeys = Object.freeze({ '+': 0.5, '-': 2 });
const UnzoomKey = '0';

// Empty once `text` is on the clipboard, else why not, in French, naming `what`.
async function clipboardRefusal(text, what) {
    try {
        await navigator.clipboard.writeText(text);
        return '';
    } catch {
        return `Le presse-papiers a refusé ${what} : le navigateur n'autorise pas cette page à y écrire.`;
    }
}

// Whether the system's share sheet took `data` or its reader closed it; false where there is
// no sheet or it refused, for the clipboard to take the link instead.
async function shared(data) {
    if (typeof navigator.share !== 'function') return false;
    try {
        await navigator.share(data);
        return true;
    } catch (error) {
        return error.name === 'AbortError';
    }
}

class Page {
    /** @type {import('./engine.js').Engine} */
    #engine;
    #chart;
    #lists;
    #initial;
    /** @type {Float64Array} */
    #curve = new Float64Array(0);
    #pins;
    #lastPeriod = null;
    #addressTimer = null;
    #notices = new Notices(element('notice'));
    #titleBlock;
    #staticMethod;
    #checks;
    /** @type {import('./engine.js').ExportChoices} */
    #exported; // the export's choices by list positions, as last chosen or as the address gave them

    /** @param {import('./engine.js').Engine} engine */
    constructor(engine) {
        this.#engine = engine;
        const { lists, initial } = engine.lists();
        lists.export = engine.exportLists();
        this.#lists = lists;
        this.#initial = initial;

        this.#pins = new PinnedCurves(engine);
        this.#chart = new SpectrumChart(element('chart'), this.#pins, {
            onPeriod: (period) => this.readAt(period),
            onZoomChanged: (zoomed) => setDisabled(element('undo-zoom'), !zoomed),
        });
        for (const id of [...RadioGroups, ...ListBoxes]) element(id).addEventListener('change', () => this.recompute());
        element('chart').addEventListener('keydown', (event) => this.#keyed(event));
        element('undo-zoom').addEventListener('click', () => this.#chart.undoZoom());
        element('pin').addEventListener('click', () => this.pin());
        element('unpin').addEventListener('click', () => {
            this.#pins.clear();
            this.#showPins();
        });
        element('copy-curves').addEventListener('click', () => this.copyCurvesForSpreadsheet());
        element('read-at').addEventListener('click', () => this.#askPeriod());
        element('period-form').addEventListener('submit', (event) => this.#periodTyped(event));
        // Once the dialog has closed, which gives the focus back to its button: the keys then
        // go on from the typed period.
        element('period-dialog').addEventListener('close', () => {
            if (dialog('period-dialog').returnValue === 'ok') element('chart').focus();
        });
        element('period-cancel').addEventListener('click', () => dialog('period-dialog').close());
        element('save').addEventListener('click', () => this.save());
        element('export-open').addEventListener('click', () => this.#askExport());
        element('export-cancel').addEventListener('click', () => dialog('export-dialog').close());
        element('export-dialog').addEventListener('close', () => {
            if (dialog('export-dialog').returnValue === 'ok') this.exportSpectrum();
        });
        element('copy-spreadsheet').addEventListener('click', () => this.copyForSpreadsheet());
        element('copy-link').addEventListener('click', () => this.copyLink());
        element('note-open').addEventListener('click', () => this.openNote());
        element('note-print').addEventListener('click', () => window.print());
        element('note-close').addEventListener('click', () => this.#closeNote());
        fitSheet(document.querySelector('.sheet-frame'));
        // Printed from the browser's own menu as well: the note for the choices of the moment.
        window.addEventListener('beforeprint', () => this.#writeNote());
        element('about-open').addEventListener('click', () => dialog('about-dialog').showModal());
        element('help-open').addEventListener('click', () => this.#openHelp());
        element('study-save').addEventListener('click', () => this.saveStudy());
        element('study-open').addEventListener('click', () => element('study-file').click());
        element('study-file').addEventListener('change', () => {
            const chooser = input('study-file');
            const [file] = chooser.files;
            chooser.value = '';
            if (file) this.openStudy(file);
        });
        for (const button of document.querySelectorAll('dialog .close'))
            button.addEventListener('click', () => button.closest('dialog').close());

        this.#checks = new ModelChecksView(engine, {
            system: () => this.#selection().system,
            copy: async (text) =>
                this.notify('checks-copy', (await clipboardRefusal(text, 'les résultats')) || 'Résultats copiés.'),
            notify: (message) => this.notify('checks-offer', message),
        });

        const address = readAddress(this.#lists, initial, window.location.search, MaxPins);
        addressNotices(address, MaxPins).forEach((notice, i) => this.notify(`address-${i}`, notice));
        this.#choose(address.selection);
        this.#exported = address.exported;
        this.#fillExportLists();
        this.#pins.replace(address.pins, address.selection.step);
        this.#showPins(false);
        this.recompute();
        const labels = engine
            .noteDocument(this.#selection(), null, {
                pins: [],
                titleTexts: [],
                staticTexts: null,
                checks: { modes: '', storeys: '', levels: '' },
            })
            .find(({ kind }) => kind === 'titleBlock')
            .rows.map(([label]) => label);
        this.#titleBlock = new TitleBlockFields(
            element('title-block'),
            labels,
            address.texts,
            engine.noteDate(new Date()),
            () => this.#titleBlockTyped(),
        );
        this.#staticMethod = new StaticMethodView(engine, {
            caseItems: engine.staticCases(),
            selection: () => this.#selection(),
            texts: address.texts,
            onTyped: () => this.#keepAddress(),
        });
        element('static-open').addEventListener('click', () => this.openStaticMethod());
        element('static-close').addEventListener('click', () => this.#closeStaticMethod());
        // A link that names the method's inputs opens on its results.
        if (Object.keys(this.#staticMethod.addressTexts()).length > 0) this.openStaticMethod();
        // The address is written after the delay that recompute() set, out of the first frame.
        // A link copied or a page left during the delay still names what is shown.
        window.addEventListener('pagehide', () => this.writeAddress());
    }

    // The controls set to a selection by list positions.
    #choose(selection) {
        for (const name of RadioGroups) radio(`input[name="${name}"][value="${selection[name]}"]`).checked = true;
        for (const id of ListBoxes) field(id).value = String(selection[id]);
    }

    /** @returns {import('./engine.js').SteppedSelection & { infill: number }} */
    #selection() {
        /** @type {Record<string, number>} */
        const selection = {};
        for (const name of RadioGroups) selection[name] = checkedIndex(name);
        for (const id of ListBoxes) selection[id] = Number(field(id).value);
        return /** @type {any} */ (selection);
    }

    // Every selection change: the curve, the table and the readout shown again, and the
    // address that reproduces them.
    recompute() {
        const selection = this.#selection();
        const result = this.#engine.recompute(selection);
        if (result.refusal) {
            this.tell(result.refusal);
            return;
        }
        this.#curve = result.curve;
        this.#chart.setCurve(result.curve, this.#engine.selectionLabel(selection));
        field('table').value = result.table.replaceAll('\r\n', '\n');
        this.#showSystem(selection.system);
        // A readout belongs to the curve on screen: read again at its period, on the new curve.
        if (this.#lastPeriod !== null) this.readAt(this.#lastPeriod);
        this.#staticMethod?.compute();
        this.#checks?.check();
        this.#keepAddress();
    }

    // The live curve kept under the next ones, as it is now.
    pin() {
        if (this.#pins.add(this.#selection(), this.#curve)) this.#showPins();
    }

    // The pinned curves shown again after a change, on the chart and in their names' list.
    #showPins(keepAddress = true) {
        this.#chart.draw();
        element('pin-names').replaceChildren(
            ...this.#pins.shown.map((pin) => Object.assign(document.createElement('li'), { textContent: pin.label })),
        );
        setDisabled(element('pin'), this.#pins.full);
        setDisabled(element('unpin'), this.#pins.empty);
        if (keepAddress) this.#keepAddress();
    }

    #keepAddress() {
        window.clearTimeout(this.#addressTimer);
        this.#addressTimer = window.setTimeout(() => this.writeAddress(), AddressDelayMs);
    }

    // The address of what is shown, at once.
    writeAddress() {
        window.clearTimeout(this.#addressTimer);
        this.#addressTimer = null;
        const room = MaxLinkLength - `${window.location.origin}${window.location.pathname}`.length;
        const pins = this.#pins.selections;
        const titleTexts = this.#titleBlock.addressTexts();
        const texts = { ...this.#staticMethod.addressTexts(), ...titleTexts };
        const { query, keptPins, keptTexts, levelsKept } = fitAddress(
            this.#lists,
            this.#selection(),
            pins,
            room,
            texts,
            this.#exported,
        );
        window.history.replaceState(null, '', query);
        this.notify(
            'link-levels',
            levelsKept
                ? ''
                : "Le lien ne garde pas le tableau des niveaux de la méthode statique : plus long, il risquerait d'être " +
                      'coupé dans un courriel ou une messagerie.',
        );
        this.notify(
            'link-texts',
            keptTexts < Object.values(titleTexts).filter((text) => text).length
                ? "Le lien ne garde pas tout le cartouche de la note : plus long, il risquerait d'être coupé " +
                      'dans un courriel ou une messagerie.'
                : '',
        );
        this.notify(
            'link-length',
            keptPins < pins.length
                ? `Le lien ne garde que ${keptPins} des ${pins.length} courbes épinglées : plus long, il risquerait d'être coupé ` +
                      `dans un courriel ou une messagerie.`
                : '',
        );
    }

    readAt(period) {
        const { text, ordinate } = this.#engine.readout(period);
        this.#chart.setMarker(Number.isNaN(ordinate) ? null : [period, ordinate]);
        field('readout').value = text;
        this.#lastPeriod = period;
    }

    #keyed(event) {
        if (event.altKey || event.ctrlKey || event.metaKey) return;
        // "+" takes Shift on many keyboards.
        if (event.key in ZoomKeys || event.key === UnzoomKey) {
            event.preventDefault();
            if (event.key === UnzoomKey) this.#chart.undoZoom();
            else this.#chart.zoomAround(this.#lastPeriod, ZoomKeys[event.key]);
            return;
        }
        if (event.shiftKey || !(event.key in ReadoutKeys)) return;
        event.preventDefault();
        // Before any readout a key brings it in at the axis's start, even one that cannot move.
        const period = this.#engine.keyedPeriod(this.#lastPeriod ?? 0, ReadoutKeys[event.key]);
        if (!Number.isNaN(period)) this.readAt(period);
        else if (this.#lastPeriod === null) this.readAt(0);
    }

    #askPeriod() {
        element('period-refusal').textContent = '';
        dialog('period-dialog').returnValue = '';
        dialog('period-dialog').showModal();
        // The last period typed, selected: typing replaces it, Enter reads it again.
        input('period-text').select();
    }

    #periodTyped(event) {
        const typed = this.#engine.typedPeriod(input('period-text').value);
        if (typed.refusal) {
            event.preventDefault();
            element('period-refusal').textContent = typed.refusal;
            return;
        }
        this.readAt(typed.period);
    }

    save() {
        const format = input('staad').checked ? TableFormat.Staad : TableFormat.Sap;
        const file = this.#engine.fileBytes(field('table').value, format);
        if (file.refusal) {
            this.tell(file.refusal);
            return;
        }
        this.tell('');
        download(file.bytes, 'norvex.txt');
    }

    // The export dialog's lists, each holding its engine's names.
    #fillExportLists() {
        for (const key of this.#exportListKeys())
            element(`export-${key}`).innerHTML = optionsMarkup(this.#lists.export[key].names);
    }

    #exportListKeys() {
        return Object.keys(this.#lists.export).filter((key) => key !== 'suffixes');
    }

    // The dialog opens on the last choices.
    #askExport() {
        for (const key of this.#exportListKeys()) field(`export-${key}`).value = String(this.#exported[key]);
        dialog('export-dialog').returnValue = '';
        dialog('export-dialog').showModal();
    }

    // The spectrum on screen in the dialog's choices, downloaded as norvex and the program's
    // file ending; the choices then stay in the address.
    exportSpectrum() {
        for (const key of this.#exportListKeys()) this.#exported[key] = Number(field(`export-${key}`).value);
        this.#keepAddress();
        const file = this.#engine.spectrumExport(this.#selection(), this.#exported);
        if (file.refusal) {
            this.tell(file.refusal);
            return;
        }
        this.tell('');
        download(file.bytes, `norvex.${this.#lists.export.suffixes[this.#exported.program]}`);
    }

    async copyForSpreadsheet() {
        const copy = this.#engine.spreadsheetText(field('table').value);
        if (copy.refusal) {
            this.tell(copy.refusal);
            return;
        }
        this.tell(await clipboardRefusal(copy.text, 'le texte'));
    }

    async copyCurvesForSpreadsheet() {
        const text = this.#engine.curvesSpreadsheetText(this.#selection(), this.#pins.selections);
        this.tell(await clipboardRefusal(text, 'les courbes'));
    }

    #writeNote() {
        const selection = this.#selection();
        const blocks = this.#engine.noteDocument(selection, this.#lastPeriod, {
            pins: this.#pins.selections,
            titleTexts: this.#titleBlock.values(),
            staticTexts: this.#staticMethod.noteTexts(),
            checks: this.#checks.noteTables(),
        });
        const sheets = {
            sheet: element('note'),
            staticSheet: element('static-note'),
            checksFrame: element('checks-note'),
        };
        writeNote(sheets, blocks, {
            curve: this.#curve,
            liveLabel: this.#engine.selectionLabel(selection),
            pins: this.#pins.shown,
        });
    }

    #titleBlockTyped() {
        if (!element('note-view').hidden) this.#writeNote();
        this.#keepAddress();
    }

    // The note in place of the controls, ready to print.
    openNote() {
        this.#writeNote();
        this.#showNote(true);
        element('note-print').focus();
    }

    #closeNote() {
        this.#showNote(false);
        element('note-open').focus();
    }

    #showNote(shown) {
        element('note-view').hidden = !shown;
        for (const id of ['app', 'notice']) element(id).classList.toggle('behind-note', shown);
        document.querySelector('body > header').classList.toggle('behind-note', shown);
    }

    // The equivalent static method in place of the controls.
    openStaticMethod() {
        this.#checks.hide();
        this.#staticMethod.compute();
        this.#showStaticMethod(true);
        element('static-hauteur').focus();
    }

    #closeStaticMethod() {
        this.#showStaticMethod(false);
        element('static-open').focus();
    }

    #showStaticMethod(shown) {
        element('static-view').hidden = !shown;
        element('app').classList.toggle('behind-note', shown);
    }

    // The results the method's view shows, as the table tool writes them; null before any.
    staticTable() {
        return this.#staticMethod.shownTable();
    }

    // The page's help, written once: the program's own text, never the user's. It opens at
    // its top, its text taking the focus rather than "Fermer" at its end. Focused here, not by
    // an autofocus attribute: the browser would look for that element at every frame until the
    // dialog opens, laying the page out before the frame's own callbacks.
    #openHelp() {
        const help = element('help-text');
        if (!help.hasChildNodes())
            help.append(...new DOMParser().parseFromString(this.#engine.helpHtml(), 'text/html').body.childNodes);
        dialog('help-dialog').showModal();
        help.focus();
        element('help-dialog').scrollTop = 0;
    }

    // The study as a file: the address's query, however long, which the window reads too.
    saveStudy() {
        const query = formatAddress(
            this.#lists,
            this.#selection(),
            this.#pins.selections,
            { ...this.#staticMethod.addressTexts(), ...this.#titleBlock.addressTexts() },
            this.#exported,
        );
        download(new TextEncoder().encode(query), 'etude.norvex');
    }

    // A study file read as an address is: what it names badly gives way, with the same notices.
    async openStudy(file) {
        let text;
        try {
            text = await file.text();
        } catch {
            this.notify('study-0', `L'étude « ${file.name} » ne peut pas être lue.`);
            return;
        }
        const study = readAddress(this.#lists, this.#initial, text.trim(), MaxPins);
        const notices = addressNotices(study, MaxPins);
        for (let i = 0; i < 4; ++i) this.notify(`study-${i}`, notices[i] ?? '');
        this.#choose(study.selection);
        this.#pins.replace(study.pins, study.selection.step);
        this.#showPins(false);
        this.#titleBlock.setTexts(study.texts);
        this.#exported = study.exported;
        this.#staticMethod.setTexts(study.texts);
        this.recompute();
    }

    // The system's share sheet where there is one, the clipboard elsewhere.
    async copyLink() {
        this.writeAddress();
        if (await shared({ title: document.title, url: window.location.href })) return;
        const refusal = await clipboardRefusal(window.location.href, 'le lien');
        this.notify('copy-link', refusal || 'Lien copié : il rouvre Norvex sur ces choix et ces courbes épinglées.');
    }

    tell(message) {
        element('message').textContent = message;
    }

    // The notice of `key`, beside the others, with its `action` if any; an empty message takes
    // it away.
    notify(key, message, action = null) {
        this.#notices.show(key, message, action);
    }

    #showSystem(system) {
        element('system-chosen').innerHTML = systemChosenMarkup(
            this.#lists.system[system],
            this.#engine.behaviourLabel(system),
        );
    }
}

export async function start() {
    const engine = await loadEngine(fetch(new URL('norvex.wasm', import.meta.url)));
    // For another address than the initial choices', nothing of the build's page is ever shown,
    // even should the engine refuse the address's choices.
    if (element('app').hidden) field('table').value = '';
    // The build's picture goes for the canvas, which the chart then draws at its own size.
    element('first-chart')?.remove();
    for (const held of [element('app'), /** @type {HTMLElement} */ (document.querySelector('header nav'))]) {
        held.hidden = false;
        held.inert = false;
    }
    element('status').hidden = true;
    const page = new Page(engine);
    reportUnexpectedErrors((message) => page.tell(message));
    keepOffline((update) =>
        page.notify('new-version', 'Une nouvelle version de Norvex est installée', {
            label: 'Passer à la nouvelle version',
            run: () => {
                page.writeAddress();
                update();
            },
        }),
    );
    return page;
}
