// Names every module of the site and the engine in the page's head, so that the browser
// fetches them all while the page parses instead of one import after another.
import { readdir, readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';

const [site] = process.argv.slice(2);
const index = join(site, 'index.html');
const modules = (await readdir(site))
    .filter((name) => name.endsWith('.js') && name !== 'boot.js' && name !== 'sw.js')
    .sort();
const links = [
    ...modules.map((name) => `<link rel="modulepreload" href="${name}">`),
    // Fetched as the engine's loader fetches it, so that the loader finds it under way.
    '<link rel="preload" href="norvex.wasm" as="fetch" type="application/wasm" crossorigin>',
];
const html = await readFile(index, 'utf8');
if (!html.includes('</head>')) throw new Error(`${index}: no </head>`);
await writeFile(index, html.replace('</head>', `${links.join('\n')}\n</head>`));
