// Puts the style sheet and boot.js into the built page itself, and takes them out of the
// site: the first paint then waits for no file but the page, where a phone's weak network
// would answer each late. boot.js becomes a module script, which runs once the page is
// parsed, as the deferred script did.
import { readFile, rm, writeFile } from 'node:fs/promises';
import { join } from 'node:path';

const [site] = process.argv.slice(2);
const index = join(site, 'index.html');
const Inlined = [
    { file: 'norvex.css', tag: '<link rel="stylesheet" href="norvex.css" />', element: 'style', opening: '<style>' },
    {
        file: 'boot.js',
        tag: '<script src="boot.js" defer></script>',
        element: 'script',
        opening: '<script type="module">',
    },
];

let html = await readFile(index, 'utf8');
for (const { file, tag, element, opening } of Inlined) {
    const text = await readFile(join(site, file), 'utf8');
    if (!html.includes(tag)) throw new Error(`${index}: no ${tag}`);
    if (text.includes(`</${element}`)) throw new Error(`${file}: </${element} would end it early`);
    html = html.replace(tag, () => `${opening}${text}</${element}>`);
    await rm(join(site, file));
}
await writeFile(index, html);
