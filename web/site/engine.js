// The engine compiled to WebAssembly, loaded without any runtime: a reactor module whose
// exported functions the page calls, with the few system calls its C library imports.

import { DecimalSeparator, Direction, List, Outcome, ReadoutKey, TableFormat } from './page-boundary.js';
import { StaticFields } from './static-fields.js';

export { List, TableFormat };

const WasiBadDescriptor = 8;

// The module only ever writes diagnostics to the standard streams; they go to the console.
function wasiImports(memory) {
    const decoder = new TextDecoder();
    return {
        fd_write(fd, iovs, iovsCount, written) {
            const view = new DataView(memory().buffer);
            let text = '';
            let total = 0;
            for (let i = 0; i < iovsCount; ++i) {
                const base = view.getUint32(iovs + 8 * i, true);
                const length = view.getUint32(iovs + 8 * i + 4, true);
                text += decoder.decode(new Uint8Array(memory().buffer, base, length));
                total += length;
            }
            console.warn(`norvex.wasm (${fd}): ${text}`);
            view.setUint32(written, total, true);
            return 0;
        },
        fd_close: () => WasiBadDescriptor,
        fd_seek: () => WasiBadDescriptor,
    };
}

// The lists of the selection, by the names the page gives them in lower case.
export const Lists = Object.freeze({
    Zone: List.Zone,
    Group: List.Group,
    Site: List.Site,
    System: List.System,
    Quality: List.Quality,
    Infill: List.Infill,
    Step: List.Step,
});

// The keys that move the readout, by the keyboard's names of them.
export const ReadoutKeys = Object.freeze({
    ArrowLeft: ReadoutKey.Left,
    ArrowRight: ReadoutKey.Right,
    PageDown: ReadoutKey.PageDown,
    PageUp: ReadoutKey.PageUp,
    Home: ReadoutKey.Home,
    End: ReadoutKey.End,
});

// The export's choices: each list's names as the dialog shows them and its codes as the
// address and norvex-table write them.
export const ExportLists = Object.freeze({
    program: { names: List.ExportProgram, codes: List.ExportProgramCode },
    unit: { names: List.ExportUnit, codes: List.ExportUnitCode },
    end: { names: List.ExportEnd, codes: List.ExportEndCode },
    step: { names: List.ExportStep, codes: List.ExportStep },
    digits: { names: List.ExportDigits, codes: List.ExportDigitsCode },
});

/**
 * A selection by its lists' positions.
 * @typedef {{ zone: number, group: number, site: number, system: number, quality: number }} Selection
 */
/** @typedef {Selection & { step: number }} SteppedSelection */
/** @typedef {{ program: number, unit: number, end: number, step: number, digits: number }} ExportChoices */
/** @typedef {Object<string, string | undefined>} StaticTexts the texts typed, by StaticFields' keys */
/**
 * A result, or the French message of its refusal.
 * @template Result
 * @typedef {(Result & { refusal?: undefined }) | ({ [Key in keyof Result]?: undefined } & { refusal: string })} OrRefusal
 */

/**
 * A pinned curve's selection as the engine reads it among the input's fields.
 * @param {Selection} pin
 */
const pinField = ({ zone, group, site, system, quality }) => [zone, group, site, system, quality].join(' ');

// The model's results come X then Y.
const Directions = [Direction.X, Direction.Y];

/** @param {boolean} decimalComma for a French spreadsheet */
const separatorOf = (decimalComma) => (decimalComma ? DecimalSeparator.Comma : DecimalSeparator.Point);

export class Engine {
    #exports;
    #encoder = new TextEncoder();
    #decoder = new TextDecoder();

    constructor(exports) {
        this.#exports = exports;
        exports._initialize();
        exports.start();
    }

    #bytes(pointer, size) {
        return new Uint8Array(this.#exports.memory.buffer, pointer, size);
    }

    #input(text) {
        const bytes = this.#encoder.encode(text);
        this.#bytes(this.#exports.input_buffer(bytes.length), bytes.length).set(bytes);
    }

    #outputBytes() {
        return this.#bytes(this.#exports.output_data(), this.#exports.output_size());
    }

    #output() {
        return this.#decoder.decode(this.#outputBytes());
    }

    /**
     * The list's texts and the position the window opens with.
     * @param {List} list
     * @returns {{ items: string[], initial: number }}
     */
    list(list) {
        const initial = this.#exports.list_items(list);
        return { items: this.#output().split('\n').slice(0, -1), initial };
    }

    // { lists, initial }: every list's texts by its name in lower case, the site codes as
    // siteCode, and each list's position the window opens with.
    lists() {
        const lists = {};
        const initial = {};
        for (const [name, list] of Object.entries(Lists)) {
            const key = name.toLowerCase();
            ({ items: lists[key], initial: initial[key] } = this.list(list));
        }
        lists.siteCode = this.list(List.SiteCode).items;
        return { lists, initial };
    }

    // { names, codes, initial } of each export choice by its name, and the programs' file
    // endings as `suffixes`.
    exportLists() {
        const lists = {};
        for (const [name, { names, codes }] of Object.entries(ExportLists)) {
            const { items, initial } = this.list(names);
            lists[name] = { names: items, codes: this.list(codes).items, initial };
        }
        lists.suffixes = this.list(List.ExportProgramSuffix).items;
        return lists;
    }

    /**
     * The export's bytes for the selection and the export's choices, all by list positions.
     * @param {Selection} selection
     * @param {ExportChoices} choices
     * @returns {OrRefusal<{ bytes: Uint8Array }>}
     */
    spectrumExport({ zone, group, site, system, quality }, { program, unit, end, step, digits }) {
        const choices = [program, unit, end, step, digits];
        if (this.#exports.spectrum_export(zone, group, site, system, quality, ...choices) !== Outcome.Done)
            return { refusal: this.#output() };
        return { bytes: this.#outputBytes().slice() };
    }

    /**
     * A pinned curve's name, from its selection.
     * @param {Selection} selection
     * @returns {string}
     */
    selectionLabel({ zone, group, site, system, quality }) {
        this.#exports.selection_label(zone, group, site, system, quality);
        return this.#output();
    }

    /**
     * "R 3.5": the behaviour coefficient of a system, as the legend writes it.
     * @param {number} system its list position
     * @returns {string}
     */
    behaviourLabel(system) {
        this.#exports.behaviour_label(system);
        return this.#output();
    }

    // The page's own help, in HTML.
    helpHtml() {
        this.#exports.help_html();
        return this.#output();
    }

    // The calculation note for the selection by list positions: the engine's blocks, each
    // { kind, texts, rows }, in reading order, pages parted by a "pageBreak" block naming the
    // page that follows ("static", "checks"). `readoutPeriod` null for nothing read out yet;
    // `pins` the pinned curves' selections by list positions, in pinning order; `titleTexts` the
    // title block's fields as typed, those missing empty; `staticTexts` the static method's
    // inputs (StaticFields' keys), or null for no page on it; `checks` the checks' modal and
    // storey tables and the static method's levels, '' for none.
    /**
     * @param {Selection & { infill: number }} selection
     * @param {number | null} readoutPeriod
     * @param {{ pins: Selection[], titleTexts: string[], staticTexts: StaticTexts | null,
     *     checks: { modes: string, storeys: string, levels: string } }} parts
     * @returns {{ kind: string, texts: string[], rows: string[][] }[]}
     */
    noteDocument(
        { zone, group, site, system, quality, infill },
        readoutPeriod,
        { pins, titleTexts, staticTexts, checks },
    ) {
        const pinned = pins.map(pinField);
        const statics = staticTexts === null ? [] : StaticFields.map((key) => staticTexts[key] ?? '');
        const fields = [...pinned, ...statics, checks.modes, checks.storeys, checks.levels, ...titleTexts];
        this.#input(fields.map((text) => `${text}\x1F`).join(''));
        const withStatic = staticTexts === null ? 0 : 1;
        const args = [zone, group, site, system, quality, infill, readoutPeriod ?? NaN, pins.length, withStatic];
        if (this.#exports.note_document(...args) !== Outcome.Done) throw new Error(this.#output());
        return JSON.parse(this.#output());
    }

    /**
     * The note's date field for a day, "14/12/2026".
     * @param {Date} date
     * @returns {string}
     */
    noteDate(date) {
        this.#exports.note_date(date.getFullYear(), date.getMonth() + 1, date.getDate());
        return this.#output();
    }

    /**
     * The live curve of the selection and the pinned curves of `pins` side by side for a
     * spreadsheet, at the selection's step.
     * @param {SteppedSelection} selection
     * @param {Selection[]} pins the pinned curves' selections, in pinning order
     * @returns {string}
     */
    curvesSpreadsheetText({ zone, group, site, system, quality, step }, pins) {
        this.#input(pins.map((pin) => `${pinField(pin)}\x1F`).join(''));
        this.#exports.curves_spreadsheet_text(zone, group, site, system, quality, step);
        return this.#output();
    }

    /**
     * The spectrum of the selection: its curve as (period, ordinate) pairs and its table.
     * @param {SteppedSelection} selection
     * @returns {OrRefusal<{ curve: Float64Array, table: string }>}
     */
    recompute({ zone, group, site, system, quality, step }) {
        if (this.#exports.recompute(zone, group, site, system, quality, step) !== Outcome.Done)
            return { refusal: this.#output() };
        const points = this.#exports.curve_size();
        const curve = new Float64Array(this.#exports.memory.buffer, this.#exports.curve_data(), 2 * points).slice();
        const table = this.#decoder.decode(this.#bytes(this.#exports.table_data(), this.#exports.table_size()));
        return { curve, table };
    }

    /**
     * The readout at a period, with the parameters of the last recompute; the ordinate is NaN
     * where the spectrum has no value.
     * @param {number} period
     * @returns {{ text: string, ordinate: number }}
     */
    readout(period) {
        const ordinate = this.#exports.readout(period);
        return { text: this.#output(), ordinate };
    }

    /**
     * The period a key moves the readout to; NaN when it has nowhere to go.
     * @param {number} lastPeriod
     * @param {ReadoutKey} key
     * @returns {number}
     */
    keyedPeriod(lastPeriod, key) {
        return this.#exports.keyed_period(lastPeriod, key);
    }

    /**
     * @param {string} text a period as typed
     * @returns {OrRefusal<{ period: number }>}
     */
    typedPeriod(text) {
        this.#input(text);
        if (this.#exports.read_typed_period() !== Outcome.Done) return { refusal: this.#output() };
        return { period: this.#exports.typed_period_value() };
    }

    /**
     * The saved file for the page's text.
     * @param {string} pageText
     * @param {TableFormat} format
     * @returns {OrRefusal<{ bytes: Uint8Array }>}
     */
    fileBytes(pageText, format) {
        this.#input(pageText);
        if (this.#exports.file_bytes(format) !== Outcome.Done) return { refusal: this.#output() };
        return { bytes: this.#outputBytes().slice() };
    }

    /**
     * The cases of the empirical period, from case 1.
     * @returns {string[]}
     */
    staticCases() {
        this.#exports.static_cases();
        return this.#output().split('\n').slice(0, -1);
    }
    /**
     * The case a system proposes.
     * @param {number} system its list position
     * @returns {number}
     */
    proposedCase(system) {
        return this.#exports.proposed_case(system);
    }
    /**
     * The equivalent static method's table for the selection and its inputs as typed, with a
     * decimal comma for a spreadsheet.
     * @param {Selection} selection
     * @param {StaticTexts} texts
     * @returns {OrRefusal<{ table: string }>}
     */
    staticTable({ zone, group, site, system, quality }, texts, decimalComma = false) {
        this.#input(StaticFields.map((key) => `${texts[key] ?? ''}\x1F`).join(''));
        if (this.#exports.static_table(zone, group, site, system, quality, separatorOf(decimalComma)) !== Outcome.Done)
            return { refusal: this.#output() };
        return { table: this.#output() };
    }
    /**
     * The page's pairs as a French spreadsheet pastes them.
     * @param {string} pageText
     * @returns {OrRefusal<{ text: string }>}
     */
    spreadsheetText(pageText) {
        this.#input(pageText);
        if (this.#exports.spreadsheet_text() !== Outcome.Done) return { refusal: this.#output() };
        return { text: this.#output() };
    }

    /**
     * The modal table's block as the table tool writes it, with a decimal comma for a
     * spreadsheet.
     * @param {string} table
     * @returns {OrRefusal<{ text: string }>}
     */
    modalMassText(table, comma = false) {
        this.#input(table);
        if (this.#exports.modal_mass_text(separatorOf(comma)) !== Outcome.Done) return { refusal: this.#output() };
        return { text: this.#output() };
    }

    /**
     * The storey table's blocks for the R of the system at `system`, Pk from the static
     * method's levels as typed when they read.
     * @param {string} table
     * @param {string} levels
     * @param {number} system
     * @returns {OrRefusal<{ text: string }>}
     */
    storeyChecksText(table, levels, system, comma = false) {
        this.#input(`${table}\x1F${levels}`);
        if (this.#exports.storey_checks_text(system, separatorOf(comma)) !== Outcome.Done)
            return { refusal: this.#output() };
        return { text: this.#output() };
    }

    // The fundamental periods and base shears, X then Y, that the last checks found; null for none.
    modelResults() {
        const found = (value) => (Number.isNaN(value) ? null : value);
        return {
            periods: Directions.map((d) => found(this.#exports.model_period(d))),
            shears: Directions.map((d) => found(this.#exports.model_base_shear(d))),
        };
    }
}

// From a fetch's response or the module's bytes. A response is compiled as it arrives
// when served as WebAssembly; a static host that serves it under another type still works,
// from the bytes read whole.
export async function loadEngine(source) {
    let memory = null;
    const imports = { wasi_snapshot_preview1: wasiImports(() => memory) };
    const loaded = await source;
    if (loaded instanceof Response && !loaded.ok) throw new Error(`norvex.wasm: ${loaded.status} ${loaded.statusText}`);
    const streamed = loaded instanceof Response && loaded.headers.get('Content-Type') === 'application/wasm';
    const { instance } = streamed
        ? await WebAssembly.instantiateStreaming(loaded, imports)
        : await WebAssembly.instantiate(loaded instanceof Response ? await loaded.arrayBuffer() : loaded, imports);
    memory = instance.exports.memory;
    return new Engine(instance.exports);
}
