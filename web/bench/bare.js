// The floor the page is measured against: the same 501 points drawn on the same canvas and
// the same text set in a text area, with nothing computed.
const canvas = document.getElementById('chart');
const table = document.getElementById('table');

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
        if (i === 0)
            context.moveTo(x, y);
        else
            context.lineTo(x, y);
    }
    context.stroke();
    table.value = text;
};

window.drawFloor(new Float64Array(0), '');
