// Serves a folder on 127.0.0.1 (a port from the command line, or any free one) and prints
// its address: enough to try the built site, or to test it, with nothing but Node. `headers`
// go with every file.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';

const Types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.webmanifest': 'application/manifest+json',
};

export function serve(folder, port = 0, headers = {}) {
    const root = resolve(folder);
    const server = createServer(async (request, response) => {
        const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
        const file = normalize(join(root, path.endsWith('/') ? `${path}index.html` : path));
        // The root and a separator: a sibling folder whose name begins with the root's is
        // outside it.
        if (!file.startsWith(root + sep)) {
            response.writeHead(403).end();
            return;
        }
        try {
            const body = await readFile(file);
            response.writeHead(200, { 'Content-Type': Types[extname(file)] ?? 'application/octet-stream', ...headers });
            response.end(body);
        } catch {
            response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('Introuvable');
        }
    });
    return new Promise((resolveAddress) =>
        server.listen(port, '127.0.0.1', () => {
            resolveAddress({ server, address: `http://127.0.0.1:${server.address().port}/` });
        }),
    );
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const [folder = 'build-web/site', port = '8021'] = process.argv.slice(2);
    const { address } = await serve(folder, Number(port));
    console.log(`Norvex dans le navigateur : ${address}`);
}
