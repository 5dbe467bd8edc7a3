// The engine compiled to WebAssembly, loaded without any runtime: a reactor module whose
// exported functions the page calls, with the few system calls its C library imports.

import { StaticFields } from './static-fields.js';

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

// The lists of the selection, as the engine numbers them.
export const Lists = Object.freeze({ Zone: 0, Group: 1, Site: 2, System: 3, Quality: 4, Infill: 5, Step: 6 });

// The codes that name the sites in an address ("S3"), in the site list's order, asked for as
// a list.
export const SiteCodes = 7;

// The keys that move the readout, as the engine numbers them.
export const ReadoutKeys = Object.freeze({ ArrowLeft: 0, ArrowRight: 1, PageDown: 2, PageUp: 3, Home: 4, End: 5 });

export const FileFormats = Object.freeze({ Sap: 0, Staad: 1 });

// The export's choices, as the engine numbers them: each list's names as the dialog shows them
// and its codes as the address and norvex-table write them.
export const ExportLists = Object.freeze({
    program: { names: 8, codes: 9 },
    unit: { names: 11, codes: 12 },
    end: { names: 13, codes: 14 },
    step: { names: 15, codes: 15 },
    digits: { names: 16, codes: 17 },
});
const ExportSuffixes = 10;

class Engine {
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
        this.#inputBytes(this.#encoder.encode(text));
    }

    #inputBytes(bytes) {
        this.#bytes(this.#exports.input_buffer(bytes.length), bytes.length).set(bytes);
    }

    // The pinned curves' selections by list positions, in pinning order, as the exports that
    // draw them read them: five bytes a curve.
    #inputPins(pins) {
        this.#inputBytes(
            Uint8Array.from(
                pins.flatMap(({ zone, group, site, system, quality }) => [zone, group, site, system, quality]),
            ),
        );
    }

    #outputBytes() {
        return this.#bytes(this.#exports.output_data(), this.#exports.output_size());
    }

    #output() {
        return this.#decoder.decode(this.#outputBytes());
    }

    // { items, initial }: the list's texts and the position the window opens with.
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
        lists.siteCode = this.list(SiteCodes).items;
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
        lists.suffixes = this.list(ExportSuffixes).items;
        return lists;
    }

    // The export's bytes for the selection and the export's choices, all by list positions:
    // { bytes } or { refusal }.
    spectrumExport({ zone, group, site, system, quality }, { program, unit, end, step, digits }) {
        if (this.#exports.spectrum_export(zone, group, site, system, quality, program, unit, end, step, digits) !== 0)
            return { refusal: this.#output() };
        return { bytes: this.#outputBytes().slice() };
    }

    // A pinned curve's name, from its selection by list positions.
    selectionLabel({ zone, group, site, system, quality }) {
        this.#exports.selection_label(zone, group, site, system, quality);
        return this.#output();
    }

    // "R 3.5": the behaviour coefficient of a system, as the legend writes it.
    behaviourLabel(system) {
        this.#exports.behaviour_label(system);
        return this.#output();
    }

    // The page's own help, in HTML.
    helpHtml() {
        this.#exports.help_html();
        return this.#output();
    }

    // The calculation note's texts for the selection by list positions, the numbers those of
    // the last recompute, and the pinned curves' selections: [kind, ...fields] records, in the
    // note's order. `readoutPeriod` null for nothing read out yet.
    noteRecords({ zone, group, site, system, quality, infill }, readoutPeriod, pins) {
        this.#inputPins(pins);
        this.#exports.note_text(zone, group, site, system, quality, infill, readoutPeriod ?? NaN);
        return this.#output()
            .split('\n')
            .slice(0, -1)
            .map((line) => line.split('\t'));
    }

    // The note's date field for a day, "14/12/2026".
    noteDate(date) {
        this.#exports.note_date(date.getFullYear(), date.getMonth() + 1, date.getDate());
        return this.#output();
    }

    // The live curve of the selection and the pinned curves of `pins` (their selections) side
    // by side for a spreadsheet, at the selection's step.
    curvesSpreadsheetText({ zone, group, site, system, quality, step }, pins) {
        this.#inputPins(pins);
        this.#exports.curves_spreadsheet_text(zone, group, site, system, quality, step);
        return this.#output();
    }

    // The selection by list positions; { curve: Float64Array of (period, ordinate) pairs,
    // table } or { refusal }.
    recompute({ zone, group, site, system, quality, step }) {
        if (this.#exports.recompute(zone, group, site, system, quality, step) !== 0) return { refusal: this.#output() };
        const points = this.#exports.curve_size();
        const curve = new Float64Array(this.#exports.memory.buffer, this.#exports.curve_data(), 2 * points).slice();
        const table = this.#decoder.decode(this.#bytes(this.#exports.table_data(), this.#exports.table_size()));
        return { curve, table };
    }

    // { text, ordinate } at a period, with the parameters of the last recompute; the
    // ordinate is NaN where the spectrum has no value.
    readout(period) {
        const ordinate = this.#exports.readout(period);
        return { text: this.#output(), ordinate };
    }

    keyedPeriod(lastPeriod, key) {
        return this.#exports.keyed_period(lastPeriod, key);
    }

    // { period } or { refusal }.
    typedPeriod(text) {
        this.#input(text);
        if (this.#exports.read_typed_period() !== 0) return { refusal: this.#output() };
        return { period: this.#exports.typed_period_value() };
    }

    // The saved file for the page's text: { bytes } or { refusal }.
    fileBytes(pageText, format) {
        this.#input(pageText);
        if (this.#exports.file_bytes(format) !== 0) return { refusal: this.#output() };
        return { bytes: this.#outputBytes().slice() };
    }

    // The cases of the empirical period, from case 1.
    staticCases() {
        this.#exports.static_cases();
        return this.#output().split('\n').slice(0, -1);
    }
    // The case a system proposes, by its list position.
    proposedCase(system) {
        return this.#exports.proposed_case(system);
    }
    // The equivalent static method's table for the selection by list positions, its inputs the
    // texts typed (StaticFields' keys), with a decimal comma for a spreadsheet: { table } or
    // { refusal }.
    staticTable({ zone, group, site, system, quality }, texts, decimalComma = false) {
        this.#input(StaticFields.map((key) => `${texts[key] ?? ''}\x1F`).join(''));
        if (this.#exports.static_table(zone, group, site, system, quality, decimalComma ? 1 : 0) !== 0)
            return { refusal: this.#output() };
        return { table: this.#output() };
    }
    // The note's page on the method for the same inputs: [kind, ...fields] records, or null when
    // its inputs are refused.
    staticNoteRecords({ zone, group, site, system, quality }, texts) {
        this.#input(StaticFields.map((key) => `${texts[key] ?? ''}\x1F`).join(''));
        if (this.#exports.static_note_text(zone, group, site, system, quality) !== 0) return null;
        return this.#output()
            .split('\n')
            .slice(0, -1)
            .map((line) => line.split('\t'));
    }
    // { text } or { refusal }.
    spreadsheetText(pageText) {
        this.#input(pageText);
        if (this.#exports.spreadsheet_text() !== 0) return { refusal: this.#output() };
        return { text: this.#output() };
    }

    // The modal table's block as the table tool writes it, with a decimal comma for a
    // spreadsheet: { text } or { refusal }.
    modalMassText(table, comma = false) {
        this.#input(table);
        if (this.#exports.modal_mass_text(comma ? 1 : 0) !== 0) return { refusal: this.#output() };
        return { text: this.#output() };
    }

    // The storey table's blocks for the R of the system at `system`, Pk from the static method's
    // levels as typed when they read: { text } or { refusal }.
    storeyChecksText(table, levels, system, comma = false) {
        this.#input(`${table}\x1F${levels}`);
        if (this.#exports.storey_checks_text(system, comma ? 1 : 0) !== 0) return { refusal: this.#output() };
        return { text: this.#output() };
    }

    // The heading and the subtitle of the note's pages on the checks, for the R of `system`.
    checksNoteTexts(system) {
        this.#exports.checks_note_texts(system);
        const [heading, subtitle] = this.#output().split('\n');
        return { heading, subtitle };
    }

    // The fundamental periods and base shears, X then Y, that the last checks found; null for none.
    modelResults() {
        const found = (value) => (Number.isNaN(value) ? null : value);
        return {
            periods: [0, 1].map((d) => found(this.#exports.model_period(d))),
            shears: [0, 1].map((d) => found(this.#exports.model_base_shear(d))),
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
