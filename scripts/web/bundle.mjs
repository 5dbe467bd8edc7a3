// Puts main.js and every module it imports into one file, main.js, and takes the modules it
// took in out of the site: one request in place of a dozen, which a phone's network answers
// six at a time.
import { execFileSync } from 'node:child_process';
import { readFile, rm } from 'node:fs/promises';
import { basename, join, resolve } from 'node:path';

const [site, sources] = process.argv.slice(2);
const metafile = join(site, '..', 'bundle-meta.json');
execFileSync(
    'esbuild',
    [
        join(sources, 'main.js'),
        '--bundle',
        '--format=esm',
        // A third fewer bytes for a phone's weak network to bring before the page can start.
        '--minify',
        '--log-level=warning',
        `--metafile=${metafile}`,
        `--outfile=${join(site, 'main.js')}`,
    ],
    { stdio: 'inherit' },
);
const { inputs } = JSON.parse(await readFile(metafile, 'utf8'));
await rm(metafile);
for (const input of Object.keys(inputs)) {
    const name = basename(input);
    if (name !== 'main.js' && resolve(input) === resolve(sources, name)) await rm(join(site, name));
}
