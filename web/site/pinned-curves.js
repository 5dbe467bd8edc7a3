// The curves pinned under the live one, in pinning order: the page's one list of them, which the
// chart and the note draw, and whose selections the address, the study file and the engine's
// exports read.
import { PinKeys } from './address.js';
import { PinStyles } from './chart-drawing.js';

// One style a pinned curve.
export const MaxPins = PinStyles.length;

/** @typedef {{ zone: number, group: number, site: number, system: number, quality: number }} PinSelection */
/** @typedef {{ selection: PinSelection, curve: Float64Array, label: string }} PinnedCurve */

export class PinnedCurves {
    #engine;
    /** @type {PinnedCurve[]} */
    #pins = [];

    constructor(engine) {
        this.#engine = engine;
    }

    // { selection, curve, label } each, as the chart and the note draw them.
    get shown() {
        return this.#pins;
    }

    // Their selections by list positions.
    get selections() {
        return this.#pins.map((pin) => pin.selection);
    }

    get full() {
        return this.#pins.length >= MaxPins;
    }

    get empty() {
        return this.#pins.length === 0;
    }

    // `curve`, swept for `selection` (its step aside), pinned after the others while there is
    // room; whether it was.
    add(selection, curve) {
        if (this.full) return false;
        this.#pins.push(this.#pinned(selection, curve));
        return true;
    }

    clear() {
        this.#pins = [];
    }

    // The curves of `selections`, as an address or a study names them, swept at the live
    // curve's `step`, in place of those pinned.
    replace(selections, step) {
        this.#pins = selections.map((selection) =>
            this.#pinned(selection, this.#engine.recompute({ ...selection, step }).curve),
        );
    }

    #pinned(selection, curve) {
        const kept = /** @type {PinSelection} */ (Object.fromEntries(PinKeys.map((key) => [key, selection[key]])));
        return { selection: kept, curve, label: this.#engine.selectionLabel(kept) };
    }
}
