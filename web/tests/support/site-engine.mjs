// The built site's engine in Node, for the tests that compare it with norvex-table, and the
// page's own modules it comes with.
import { readFile } from 'node:fs/promises';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

import { engineFile, ModuleFolder, SiteFolder } from './browser.mjs';

// One of the page's own modules, by its file name.
export const siteModule = (file) => import(pathToFileURL(resolve(ModuleFolder, file)).href);

// { engine, lists }: the engine loaded from the built site, and the selection's lists by their
// names in lower case, as the engine numbers them.
export async function loadSiteEngine() {
    const { Lists, loadEngine } = await siteModule('engine.js');
    const engine = await loadEngine(readFile(join(SiteFolder, engineFile())));
    const lists = Object.fromEntries(
        Object.entries(Lists).map(([name, list]) => [name.toLowerCase(), engine.list(list).items]),
    );
    return { engine, lists };
}
