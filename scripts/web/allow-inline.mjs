// Allows the built page's inline scripts and style sheet by their digests in its content
// security policy, which allows no other inline code.
import { createHash } from 'node:crypto';
import { readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';

const [site] = process.argv.slice(2);
const index = join(site, 'index.html');
let html = await readFile(index, 'utf8');
// The digest of each `element` in the page that holds its own text rather than naming a file.
const digests = (element) =>
    [...html.matchAll(new RegExp(`<${element}((?: [^>]*)?)>([\\s\\S]*?)</${element}>`, 'g'))]
        .filter(([, attributes]) => !attributes.includes(' src='))
        .map(([, , text]) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`);
for (const [directive, element] of [
    ['script-src', 'script'],
    ['style-src', 'style'],
]) {
    const allowed = `${directive} 'self'`;
    if (!html.includes(allowed)) throw new Error(`${index}: no ${allowed}`);
    html = html.replace(allowed, [allowed, ...digests(element)].join(' '));
}
await writeFile(index, html);
