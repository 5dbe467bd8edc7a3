// Just enough of a document for the page's SvgSurface to draw where there is no page (the
// build, the service worker): elements that keep their attributes and children and write
// themselves as markup, and text measured from an average glyph width. The picture only
// stands in for the chart until the page draws its own.

import { escaped } from '../site/controls.js';

// Wider than most digits in the common sans-serif faces, so that no label is cut.
const GlyphWidthEm = 0.6;

const measuring = {
    font: '',
    measureText(text) {
        return { width: text.length * parseFloat(this.font) * GlyphWidthEm };
    },
};

const markupDocument = {
    createElementNS: (namespace, name) => new MarkupElement(name),
    createElement: (name) => {
        if (name !== 'canvas') throw new Error(`markupDocument: no <${name}>`);
        return { getContext: () => measuring };
    },
};

class MarkupElement {
    textContent = '';
    ownerDocument = markupDocument;
    #name;
    #attributes = [];
    #children = [];

    constructor(name) {
        this.#name = name;
    }

    setAttribute(name, value) {
        this.#attributes.push([name, value]);
    }

    append(...children) {
        this.#children.push(...children);
    }

    get outerHTML() {
        const attributes = this.#attributes.map(([name, value]) => ` ${name}="${escaped(value)}"`).join('');
        const inner = escaped(this.textContent) + this.#children.map((child) => child.outerHTML).join('');
        return `<${this.#name}${attributes}>${inner}</${this.#name}>`;
    }
}

export const createSvgElement = (attributes) => {
    const svg = new MarkupElement('svg');
    for (const [name, value] of Object.entries(attributes)) svg.setAttribute(name, value);
    return svg;
};
