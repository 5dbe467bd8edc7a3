// Put into every page before its own scripts: window.tableShownAt is set to the time the first
// frame that shows a non-empty table has been rendered, its style, layout and paint done: a
// task posted from the frame's animation callbacks runs after them.
(() => {
    const shown = () => {
        const table = document.getElementById('table');
        const app = document.getElementById('app');
        return table !== null && table.value !== '' && (app === null || !app.hidden);
    };
    const look = () => {
        if (!shown()) {
            requestAnimationFrame(look);
            return;
        }
        const rendered = new MessageChannel();
        rendered.port1.onmessage = () => {
            window.tableShownAt = performance.now();
        };
        rendered.port2.postMessage(null);
    };
    requestAnimationFrame(look);
})();
