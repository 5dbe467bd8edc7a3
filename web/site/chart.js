// The spectrum chart on the page's canvas: the curve, the pinned curves, the readout's
// marker over them, the period axis fixed at 0..5 s and the ordinate axis following them
// until zoomed. Periods under the pointer follow the window's rule (ChartFrame.periodAt).
// The marker and the zoom band, which follow the pointer, are drawn on a canvas of their
// own over the chart, once a frame: a move repaints them alone, not the curves.
import {
    ChartFrame,
    chartOrdinates,
    drawChart,
    drawMarks,
    fittedOrdinates,
    marksBounds,
    MaxPeriod,
} from './chart-drawing.js';
import { CanvasSurface } from './chart-surfaces.js';

// A click, or a hand that trembles, is not a zoom.
const MinimumDragPixels = 4;
// A finger slides to read; held still this long, it draws a zoom rectangle instead.
const LongPressMs = 500;
const LongPressSlackPixels = 8;
// The keyboard's zoom halves or doubles the periods shown, down to this span.
const NarrowestSpan = 0.05;

export class SpectrumChart {
    #canvas;
    #marks;
    // Each canvas's context, asked for once: asking again each frame costs a phone.
    #context;
    #marksContext;
    #size = { width: 0, height: 0 };
    #marksDue = false;
    // What the marks' canvas holds, a box or null: a move wipes the old marker's box alone, and
    // a canvas with nothing to show is left as it is, its bitmap not even sized.
    #marksPainted = null;
    #onPeriod;
    #onZoomChanged;
    #curve = new Float64Array(0);
    #liveLabel = '';
    #pins;
    #marker = null;
    #periods = { lower: 0, upper: MaxPeriod };
    #zoomedOrdinates = null;
    #frame = new ChartFrame({ left: 0, top: 0, width: 0, height: 0 }, this.#periods, { lower: 0, upper: 1 });
    #drag = null;
    #press = null;
    // The fingers on the chart by pointer id, and a two-finger pinch under way.
    #fingers = new Map();
    #pinch = null;
    #laidOut = false;

    // `pins` the page's PinnedCurves, drawn under the live curve; onPeriod(period) for every
    // pointer position over the chart; onZoomChanged(zoomed).
    constructor(canvas, pins, { onPeriod, onZoomChanged }) {
        this.#canvas = canvas;
        this.#pins = pins;
        this.#marks = Object.assign(document.createElement('canvas'), { className: 'chart-marks' });
        this.#marks.setAttribute('aria-hidden', 'true');
        const box = Object.assign(document.createElement('div'), { className: 'chart-box' });
        canvas.replaceWith(box);
        box.append(canvas, this.#marks);
        this.#context = canvas.getContext('2d');
        this.#marksContext = this.#marks.getContext('2d');
        this.#onPeriod = onPeriod;
        this.#onZoomChanged = onZoomChanged;
        canvas.addEventListener('pointermove', (event) => this.#moved(event));
        canvas.addEventListener('pointerdown', (event) => this.#pressed(event));
        canvas.addEventListener('pointerup', (event) => this.#released(event));
        canvas.addEventListener('pointercancel', (event) => {
            this.#lifted(event);
            this.#endPress();
            this.#cancelDrag();
        });
        // A long press is the finger's zoom, not a call for the browser's menu.
        canvas.addEventListener('contextmenu', (event) => {
            if (this.#press) event.preventDefault();
        });
        // The observer's first call comes in the frame that first lays the canvas out, before
        // its paint: drawing waits for it rather than forcing a layout of the whole page.
        new ResizeObserver(() => {
            this.#laidOut = true;
            this.draw();
        }).observe(canvas);
    }

    get zoomed() {
        return this.#zoomedOrdinates !== null;
    }

    // The curve's (period, ordinate) pairs and its name in the legend.
    setCurve(pairs, label) {
        this.#curve = pairs;
        this.#liveLabel = label;
        this.draw();
    }

    // The marker's [period, ordinate], or null for none.
    setMarker(point) {
        this.#marker = point;
        this.#drawMarksNextFrame();
    }

    // The period under a horizontal position in CSS pixels from the canvas's left edge.
    periodAt(x) {
        return this.#frame.periodAt(x);
    }

    // The periods shown times `factor` (below 1 to zoom in) around `period`, or around the
    // middle of the view for null; the ordinates fitted to what the new view shows.
    zoomAround(period, factor) {
        const { lower, upper } = this.#periods;
        const span = Math.max(NarrowestSpan, (upper - lower) * factor);
        if (span >= MaxPeriod) {
            this.undoZoom();
            return;
        }
        const centre = period ?? (lower + upper) / 2;
        const from = Math.min(Math.max(0, centre - span / 2), MaxPeriod - span);
        this.#periods = { lower: from, upper: from + span };
        const within = (curve) =>
            curve.filter((value, i) => {
                const period = curve[i - (i % 2)];
                return period >= from && period <= from + span;
            });
        const marker = this.#marker && this.#marker[0] >= from && this.#marker[0] <= from + span ? this.#marker : null;
        this.#setZoom(
            fittedOrdinates(
                [within(this.#curve), ...this.#pins.shown.map((pin) => within(pin.curve))],
                marker,
                this.#frame.area.height,
            ),
        );
        this.draw();
    }

    undoZoom() {
        this.#periods = { lower: 0, upper: MaxPeriod };
        this.#setZoom(null);
        this.draw();
    }

    #setZoom(ordinates) {
        this.#zoomedOrdinates = ordinates;
        this.#onZoomChanged(this.zoomed);
    }

    // From the drawing's corner, inside the canvas's border: the event's own offset from the
    // padding edge, rather than the canvas's box asked for at every move.
    #position(event) {
        return { x: event.offsetX, y: event.offsetY };
    }

    #moved(event) {
        const at = this.#position(event);
        if (this.#fingers.has(event.pointerId)) this.#fingers.set(event.pointerId, at);
        if (this.#pinch) {
            this.#pinched();
            return;
        }
        this.#onPeriod(this.periodAt(at.x));
        const press = this.#press;
        if (press && !this.#drag && Math.hypot(at.x - press.start.x, at.y - press.start.y) > LongPressSlackPixels)
            this.#endPress();
        if (this.#drag) {
            this.#drag.end = at;
            this.#drawMarksNextFrame();
        }
    }

    // Every pointer reads out where it lands. The mouse's main button starts a drag at once;
    // a finger only once held still, so that a finger following the curve never zooms.
    #pressed(event) {
        const at = this.#position(event);
        if (event.pointerType === 'touch') this.#fingers.set(event.pointerId, at);
        if (this.#fingers.size === 2) {
            this.#canvas.setPointerCapture(event.pointerId);
            this.#startPinch();
            return;
        }
        this.#onPeriod(this.periodAt(at.x));
        if (event.button !== 0) return;
        this.#canvas.setPointerCapture(event.pointerId);
        if (event.pointerType !== 'touch') {
            this.#drag = { start: at, end: at };
            return;
        }
        this.#endPress();
        this.#press = {
            start: at,
            timer: window.setTimeout(() => {
                this.#drag = { start: at, end: at };
                this.draw();
            }, LongPressMs),
        };
    }

    #endPress() {
        if (this.#press) window.clearTimeout(this.#press.timer);
        this.#press = null;
    }

    // Rightwards over a rectangle zooms to it; leftwards undoes the zoom.
    #released(event) {
        this.#lifted(event);
        if (this.#pinch) return;
        this.#endPress();
        if (!this.#drag || event.button !== 0) return;
        const { start } = this.#drag;
        const end = this.#position(event);
        this.#cancelDrag();
        const dx = end.x - start.x;
        const dy = end.y - start.y;
        if (dx >= MinimumDragPixels && Math.abs(dy) >= MinimumDragPixels) this.#zoomTo(start, end);
        else if (dx <= -MinimumDragPixels) this.undoZoom();
    }

    // Two fingers apart or together zoom the periods around the point between them, from the
    // view they found: no long press, no zoom band, no readout meanwhile.
    #startPinch() {
        this.#endPress();
        this.#cancelDrag();
        const [a, b] = [...this.#fingers.values()];
        this.#pinch = {
            distance: Math.max(1, Math.abs(a.x - b.x)),
            centre: this.periodAt((a.x + b.x) / 2),
            periods: this.#periods,
        };
    }

    #pinched() {
        const [a, b] = [...this.#fingers.values()];
        const { distance, centre, periods } = this.#pinch;
        this.#periods = periods;
        this.zoomAround(centre, distance / Math.max(1, Math.abs(a.x - b.x)));
    }

    // The pinch ends with both fingers off the chart.
    #lifted(event) {
        this.#fingers.delete(event.pointerId);
        if (this.#pinch && this.#fingers.size === 0) this.#pinch = null;
    }

    #cancelDrag() {
        this.#drag = null;
        this.#drawMarksNextFrame();
    }

    #zoomTo(start, end) {
        const frame = this.#frame;
        const periods = { lower: frame.periodAt(start.x), upper: frame.periodAt(end.x) };
        const ordinates = {
            lower: Math.min(frame.valueAt(start.y), frame.valueAt(end.y)),
            upper: Math.max(frame.valueAt(start.y), frame.valueAt(end.y)),
        };
        if (!(periods.upper > periods.lower) || !(ordinates.upper > ordinates.lower)) return;
        this.#periods = periods;
        this.#setZoom(ordinates);
        this.draw();
    }

    #view() {
        return {
            curve: this.#curve,
            liveLabel: this.#liveLabel,
            pins: this.#pins.shown,
            marker: this.#marker,
            periods: this.#periods,
            ordinates: this.#zoomedOrdinates,
            axisTitles: true,
            band: this.#drag,
        };
    }

    draw() {
        if (!this.#laidOut) return;
        const ratio = window.devicePixelRatio || 1;
        this.#size = { width: this.#canvas.clientWidth, height: this.#canvas.clientHeight };
        fitted(this.#canvas, this.#context, this.#size, ratio);
        this.#frame = drawChart(new CanvasSurface(this.#context), this.#size, this.#view(), { marks: false });
        this.#drawMarks();
    }

    #drawMarksNextFrame() {
        if (this.#marksDue) return;
        this.#marksDue = true;
        window.requestAnimationFrame(() => {
            this.#marksDue = false;
            // A marker beyond the curves' values widens the fitted axis: the chart again.
            const { lower, upper } = chartOrdinates(this.#size, this.#view());
            if (lower !== this.#frame.ordinates.lower || upper !== this.#frame.ordinates.upper) this.draw();
            else this.#drawMarks();
        });
    }

    #drawMarks() {
        const view = this.#view();
        const painted = marksBounds(this.#frame, view);
        const wiped = this.#marksPainted;
        if (painted === null && wiped === null) return;
        const context = this.#marksContext;
        // A bitmap sized anew is blank already.
        if (!fitted(this.#marks, context, this.#size, window.devicePixelRatio || 1) && wiped)
            context.clearRect(wiped.left, wiped.top, wiped.width, wiped.height);
        drawMarks(new CanvasSurface(context), this.#frame, view);
        this.#marksPainted = painted;
    }
}

// The canvas's 2D context set for drawing in CSS pixels at `size`, its bitmap resized to match;
// true when it was, which leaves it blank.
function fitted(canvas, context, { width, height }, ratio) {
    const resized = canvas.width !== Math.round(width * ratio) || canvas.height !== Math.round(height * ratio);
    if (resized) {
        canvas.width = Math.round(width * ratio);
        canvas.height = Math.round(height * ratio);
    }
    context.setTransform(ratio, 0, 0, ratio, 0, 0);
    return resized;
}
