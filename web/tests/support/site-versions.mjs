// Another version of the built site, made as the build makes it from the page's sources, with
// a page, a script and an engine that each differ in their bytes from the build's: what a
// deploy brings.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { appendFile, cp, mkdir, mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { engineFile, ModuleFolder, SiteFolder } from './browser.mjs';

// A WebAssembly custom section, which engines skip: the same engine in other bytes.
function customSection(name) {
    const text = Buffer.from(name);
    return Buffer.from([0, text.length + 1, text.length, ...text]);
}

// A folder holding the site as a build from sources marked `mark` would make it.
export async function otherVersion(mark) {
    const folder = await mkdtemp(join(tmpdir(), 'norvex-version-'));
    const sources = join(folder, 'sources');
    const site = join(folder, 'site');
    await cp(ModuleFolder, sources, { recursive: true });
    await appendFile(join(sources, 'main.js'), `\nconsole.debug(${JSON.stringify(mark)});\n`);
    const index = join(sources, 'index.html');
    await writeFile(
        index,
        (await readFile(index, 'utf8')).replace(
            '<title>Paramètres Norvex</title>',
            `<title>Paramètres Norvex ${mark}</title>`,
        ),
    );
    await cp(sources, site, { recursive: true });
    await cp(join(SiteFolder, 'icons'), join(site, 'icons'), { recursive: true });
    const engine = await readFile(join(SiteFolder, engineFile()));
    await writeFile(join(site, 'norvex.wasm'), Buffer.concat([engine, customSection(mark)]));
    execFileSync('bash', ['scripts/web/assemble.sh', site, sources], { stdio: 'inherit' });
    return { folder, site };
}

// The folder `served` emptied and filled with `site`'s files, as a deploy replaces them.
export async function deploy(site, served) {
    await rm(served, { recursive: true, force: true });
    await mkdir(served, { recursive: true });
    await cp(site, served, { recursive: true });
}

export const digestOf = (bytes) => createHash('sha256').update(bytes).digest('hex');

// The digest of each file that only one of `sites` holds (its icons aside), naming its version:
// `sites` by version, Map(digest → version).
export async function versionsOfBytes(sites) {
    const found = new Map();
    for (const [version, site] of Object.entries(sites))
        for (const entry of await readdir(site, { withFileTypes: true })) {
            if (!entry.isFile()) continue;
            const digest = digestOf(await readFile(join(site, entry.name)));
            found.set(digest, found.has(digest) ? null : version);
        }
    return new Map([...found].filter(([, version]) => version !== null));
}
