// The floor the page is measured against: the same 501 points drawn on the same canvas and
// the same text set in a text area, a marker moved on a canvas over it and a text set at each
// of the same pointer events, with nothing computed.
const canvas = document.getElementById('chart');
const marks = document.getElementById('marks');
const table = document.getElementById('table');
const readout = document.getElementById('readout');

window.drawFloor = (pairs, text) => {
    const ratio = window.devicePixelRatio || 1;
    const width = canvas.clientWidth;
    const height = canvas.clientHeight;
    if (canvas.width !== Math.round(width * ratio) || canvas.height !== Math.round(height * ratio)) {
        canvas.width = Math.round(width * ratio);
        canvas.height = Math.round(height * ratio);
    }
    const context = canvas.getContext('2d');
    context.setTransform(ratio, 0, 0, ratio, 0, 0);
    context.fillStyle = 'white';
    context.fillRect(0, 0, width, height);
    context.strokeStyle = 'rgb(0, 0, 255)';
    context.beginPath();
    for (let i = 0; i < pairs.length; i += 2) {
        const x = (pairs[i] / 5) * width;
        const y = height - pairs[i + 1] * height * 3;
        if (i === 0) context.moveTo(x, y);
        else context.lineTo(x, y);
    }
    context.stroke();
    table.value = text;
};

// A pointer's move over the chart: the text the bench put in window.floorText at once, the
// marker under the pointer at the next frame.
canvas.addEventListener('pointermove', (event) => {
    const box = canvas.getBoundingClientRect();
    const x = event.clientX - box.left;
    const y = event.clientY - box.top;
    readout.value = window.floorText;
    requestAnimationFrame(() => {
        const ratio = window.devicePixelRatio || 1;
        if (marks.width !== canvas.width || marks.height !== canvas.height) {
            marks.width = canvas.width;
            marks.height = canvas.height;
        }
        const context = marks.getContext('2d');
        context.setTransform(ratio, 0, 0, ratio, 0, 0);
        context.clearRect(0, 0, marks.width, marks.height);
        context.beginPath();
        context.arc(x, y, 3, 0, 2 * Math.PI);
        context.fillStyle = 'rgb(255, 0, 0)';
        context.fill();
        context.stroke();
    });
});

window.drawFloor(new Float64Array(0), '');
