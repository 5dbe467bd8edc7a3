// The note's A4 sheet scaled on screen to the width there is, so that a phone shows it whole
// rather than in a region scrolled sideways; paper keeps its size (norvex.css).

const SheetWidthPixels = (210 / 25.4) * 96;

export function fitSheet(frame) {
    new ResizeObserver(() => {
        frame.style.setProperty('--sheet-scale', String(Math.min(1, frame.clientWidth / SheetWidthPixels)));
    }).observe(frame);
}
