// Writes the initial choices' page into the built index.html, from the site's own engine and
// drawing code run in Node: the selection controls for every address, and the table, its
// chart (as SVG) and the chosen system's name for the first paint of an address that asks for
// the initial choices. The page's inline script picks between them before the first frame.
import { readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';

import { formatAddress } from '../../web/site/address.js';
import { loadEngine } from '../../web/site/engine.js';
import { firstPage } from '../../web/worker/first-page.js';

const [site] = process.argv.slice(2);
const engine = await loadEngine(await readFile(join(site, 'norvex.wasm')));
const { lists, initial } = engine.lists();

const index = join(site, 'index.html');
const html = firstPage(await readFile(index, 'utf8'), engine, lists, initial, formatAddress(lists, initial, []));
if (html === null) throw new Error("norvex.wasm: the initial choices' table refused");
await writeFile(index, html);
