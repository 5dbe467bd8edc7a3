// Put into every page before its own scripts: window.tableShownAt is set to the time of the
// first animation frame in which the page shows a non-empty table, for the frame's paint.
(() => {
    const shown = () => {
        const table = document.getElementById('table');
        const app = document.getElementById('app');
        return table !== null && table.value !== '' && (app === null || !app.hidden);
    };
    const look = () => {
        if (shown()) window.tableShownAt = performance.now();
        else requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
})();
