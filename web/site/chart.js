// The spectrum chart on a canvas: the curve, the readout's marker over it, the period axis
// fixed at 0..5 s and the ordinate axis following both until zoomed. Periods under the
// pointer follow the window's rule, unclamped: the plotting area's left edge is the axis
// minimum and its right edge, `width` pixels on, the maximum.

const MaxPeriod = 5;
const CurveColor = 'rgb(0, 0, 255)';
const MarkerColor = 'rgb(255, 0, 0)';
const LabelGridColor = 'rgb(192, 192, 192)';
const HalfGridColor = 'rgb(64, 128, 128)';
const MarkerRadius = 3;
// Room above and below the values so that the marker at an extreme stays whole.
const MarkerRoomPixels = 4;
// A click, or a hand that trembles, is not a zoom.
const MinimumDragPixels = 4;
const BottomLabels = 5;
const LeftLabels = 6;
const LabelFont = '12px sans-serif';

// Round steps (1, 2 or 5 times a power of ten), at most `labels` intervals, and the
// decimals their labels need.
function roundStep(size, labels) {
    const raw = size / labels;
    const power = 10 ** Math.floor(Math.log10(raw));
    let step = 10 * power;
    for (const factor of [5, 2, 1])
        if (factor * power >= raw)
            step = factor * power;
    return { step, decimals: Math.max(0, -Math.floor(Math.log10(step))) };
}

function ticks(lower, upper, labels) {
    const { step, decimals } = roundStep(upper - lower, labels);
    const values = [];
    for (let k = Math.ceil(lower / step - 1e-9); k * step <= upper + step * 1e-9; ++k)
        values.push(k * step);
    return { values, step, decimals };
}

export class SpectrumChart {
    #canvas;
    #onPeriod;
    #onZoomChanged;
    #curve = new Float64Array(0);
    #marker = null;
    #periods = { lower: 0, upper: MaxPeriod };
    #ordinates = { lower: 0, upper: 1 };
    #zoomed = false;
    #area = { left: 0, top: 0, width: 0, height: 0 };
    #drag = null;

    // onPeriod(period) for every pointer position over the chart; onZoomChanged(zoomed).
    constructor(canvas, { onPeriod, onZoomChanged }) {
        this.#canvas = canvas;
        this.#onPeriod = onPeriod;
        this.#onZoomChanged = onZoomChanged;
        canvas.addEventListener('pointermove', (event) => this.#moved(event));
        canvas.addEventListener('pointerdown', (event) => this.#pressed(event));
        canvas.addEventListener('pointerup', (event) => this.#released(event));
        canvas.addEventListener('pointercancel', () => this.#cancelDrag());
        new ResizeObserver(() => this.draw()).observe(canvas);
    }

    get zoomed() {
        return this.#zoomed;
    }

    // The curve's (period, ordinate) pairs.
    setCurve(pairs) {
        this.#curve = pairs;
        this.draw();
    }

    // The marker's [period, ordinate], or null for none.
    setMarker(point) {
        this.#marker = point;
        this.draw();
    }

    // The period under a horizontal position in CSS pixels from the canvas's left edge.
    periodAt(x) {
        const { left, width } = this.#area;
        if (width <= 0)
            return 0;
        const { lower, upper } = this.#periods;
        return lower + (x - left) * (upper - lower) / width;
    }

    // The canvas position of a period, the inverse of periodAt.
    xOf(period) {
        const { lower, upper } = this.#periods;
        return this.#area.left + (period - lower) * this.#area.width / (upper - lower);
    }

    plotArea() {
        return { ...this.#area };
    }

    undoZoom() {
        this.#periods = { lower: 0, upper: MaxPeriod };
        this.#setZoomed(false);
        this.draw();
    }

    #setZoomed(zoomed) {
        this.#zoomed = zoomed;
        this.#onZoomChanged(zoomed);
    }

    #valueAt(y) {
        const { top, height } = this.#area;
        const { lower, upper } = this.#ordinates;
        return upper - (y - top) * (upper - lower) / height;
    }

    #yOf(value) {
        const { top, height } = this.#area;
        const { lower, upper } = this.#ordinates;
        return top + (upper - value) * height / (upper - lower);
    }

    #position(event) {
        const box = this.#canvas.getBoundingClientRect();
        return { x: event.clientX - box.left, y: event.clientY - box.top };
    }

    #moved(event) {
        const at = this.#position(event);
        this.#onPeriod(this.periodAt(at.x));
        if (this.#drag) {
            this.#drag.end = at;
            this.draw();
        }
    }

    // A finger or a pen reads out where it lands; the main button also starts a drag.
    #pressed(event) {
        const at = this.#position(event);
        this.#onPeriod(this.periodAt(at.x));
        if (event.button !== 0)
            return;
        this.#canvas.setPointerCapture(event.pointerId);
        this.#drag = { start: at, end: at };
    }

    // Rightwards over a rectangle zooms to it; leftwards undoes the zoom.
    #released(event) {
        if (!this.#drag || event.button !== 0)
            return;
        const { start } = this.#drag;
        const end = this.#position(event);
        this.#cancelDrag();
        const dx = end.x - start.x;
        const dy = end.y - start.y;
        if (dx >= MinimumDragPixels && Math.abs(dy) >= MinimumDragPixels)
            this.#zoomTo(start, end);
        else if (dx <= -MinimumDragPixels)
            this.undoZoom();
    }

    #cancelDrag() {
        this.#drag = null;
        this.draw();
    }

    #zoomTo(start, end) {
        const periods = { lower: this.periodAt(start.x), upper: this.periodAt(end.x) };
        const ordinates = {
            lower: Math.min(this.#valueAt(start.y), this.#valueAt(end.y)),
            upper: Math.max(this.#valueAt(start.y), this.#valueAt(end.y)),
        };
        if (!(periods.upper > periods.lower) || !(ordinates.upper > ordinates.lower))
            return;
        this.#periods = periods;
        this.#ordinates = ordinates;
        this.#setZoomed(true);
        this.draw();
    }

    // Until zoomed, the ordinate axis spans the curve and the marker, with room for the
    // marker's size at both ends.
    #fitOrdinates() {
        if (this.#zoomed || this.#curve.length === 0)
            return;
        let lower = Infinity;
        let upper = -Infinity;
        for (let i = 1; i < this.#curve.length; i += 2) {
            lower = Math.min(lower, this.#curve[i]);
            upper = Math.max(upper, this.#curve[i]);
        }
        if (this.#marker) {
            lower = Math.min(lower, this.#marker[1]);
            upper = Math.max(upper, this.#marker[1]);
        }
        const height = this.#area.height;
        const pixel = height > 2 * MarkerRoomPixels ? (upper - lower) / (height - 2 * MarkerRoomPixels) : 0;
        const room = pixel > 0 ? MarkerRoomPixels * pixel : 1; // a flat curve still needs a range
        this.#ordinates = { lower: lower - room, upper: upper + room };
    }

    // Margins that grow with the chart, plus the room the labels need.
    #layOut(context, width, height) {
        const side = Math.round(width * 0.02);
        const top = Math.round(height * 0.03);
        const bottom = Math.round(height * 0.02);
        const labelHeight = 12;
        this.#area = { left: 0, top: top + labelHeight / 2, width: 0, height: 0 };
        this.#area.height = Math.max(0, Math.floor(height - bottom - labelHeight - 4 - this.#area.top));
        this.#fitOrdinates();
        const leftTicks = ticks(this.#ordinates.lower, this.#ordinates.upper, LeftLabels);
        const widestLeft = Math.max(0, ...leftTicks.values.map((v) => context.measureText(v.toFixed(leftTicks.decimals)).width));
        const bottomTicks = ticks(this.#periods.lower, this.#periods.upper, BottomLabels);
        const widestBottom = Math.max(0, ...bottomTicks.values.map((v) => context.measureText(v.toFixed(bottomTicks.decimals)).width));
        this.#area.left = Math.ceil(side + widestLeft + 4);
        this.#area.width = Math.max(0, Math.floor(width - this.#area.left - side - widestBottom / 2));
    }

    draw() {
        const canvas = this.#canvas;
        const ratio = window.devicePixelRatio || 1;
        const width = canvas.clientWidth;
        const height = canvas.clientHeight;
        if (canvas.width !== Math.round(width * ratio) || canvas.height !== Math.round(height * ratio)) {
            canvas.width = Math.round(width * ratio);
            canvas.height = Math.round(height * ratio);
        }
        const context = canvas.getContext('2d');
        context.setTransform(ratio, 0, 0, ratio, 0, 0);
        context.font = LabelFont;
        this.#layOut(context, width, height);
        context.fillStyle = 'white';
        context.fillRect(0, 0, width, height);
        if (this.#area.width <= 0 || this.#area.height <= 0)
            return;
        this.#drawGrid(context);
        context.save();
        const { left, top, width: w, height: h } = this.#area;
        context.beginPath();
        context.rect(left, top, w + 1, h + 1);
        context.clip();
        this.#drawCurve(context);
        this.#drawMarker(context);
        context.restore();
        this.#drawBand(context);
    }

    #drawGrid(context) {
        const { left, top, width, height } = this.#area;
        const line = (colour, x0, y0, x1, y1) => {
            context.strokeStyle = colour;
            context.beginPath();
            context.moveTo(x0, y0);
            context.lineTo(x1, y1);
            context.stroke();
        };
        context.lineWidth = 1;
        context.fillStyle = 'black';
        const bottomTicks = ticks(this.#periods.lower, this.#periods.upper, BottomLabels);
        context.textAlign = 'center';
        context.textBaseline = 'top';
        for (const value of bottomTicks.values) {
            const x = Math.round(this.xOf(value)) + 0.5;
            line(LabelGridColor, x, top, x, top + height + 1);
            const half = Math.round(this.xOf(value + bottomTicks.step / 2)) + 0.5;
            if (half <= left + width + 1)
                line(HalfGridColor, half, top, half, top + height + 1);
            context.fillText(value.toFixed(bottomTicks.decimals), x, top + height + 4);
        }
        const leftTicks = ticks(this.#ordinates.lower, this.#ordinates.upper, LeftLabels);
        context.textAlign = 'right';
        context.textBaseline = 'middle';
        for (const value of leftTicks.values) {
            const y = Math.round(this.#yOf(value)) + 0.5;
            line(LabelGridColor, left, y, left + width + 1, y);
            const half = Math.round(this.#yOf(value + leftTicks.step / 2)) + 0.5;
            if (half >= top)
                line(HalfGridColor, left, half, left + width + 1, half);
            context.fillText(value.toFixed(leftTicks.decimals), left - 4, y);
        }
        context.strokeStyle = 'black';
        context.strokeRect(left + 0.5, top + 0.5, width, height);
    }

    #drawCurve(context) {
        context.strokeStyle = CurveColor;
        context.lineWidth = 1;
        context.beginPath();
        for (let i = 0; i < this.#curve.length; i += 2) {
            const x = this.xOf(this.#curve[i]) + 0.5;
            const y = this.#yOf(this.#curve[i + 1]) + 0.5;
            if (i === 0)
                context.moveTo(x, y);
            else
                context.lineTo(x, y);
        }
        context.stroke();
    }

    #drawMarker(context) {
        if (!this.#marker || this.#marker[0] < this.#periods.lower)
            return;
        context.beginPath();
        context.arc(Math.round(this.xOf(this.#marker[0])) + 0.5, Math.round(this.#yOf(this.#marker[1])) + 0.5,
                    MarkerRadius, 0, 2 * Math.PI);
        context.fillStyle = MarkerColor;
        context.fill();
        context.strokeStyle = 'black';
        context.stroke();
    }

    #drawBand(context) {
        if (!this.#drag)
            return;
        const { start, end } = this.#drag;
        context.strokeStyle = 'black';
        context.setLineDash([3, 3]);
        context.strokeRect(Math.min(start.x, end.x) + 0.5, Math.min(start.y, end.y) + 0.5,
                           Math.abs(end.x - start.x), Math.abs(end.y - start.y));
        context.setLineDash([]);
    }
}
