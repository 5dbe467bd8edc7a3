// The test server gives the site's files and nothing outside its folder, not even a sibling
// folder whose name begins with the site's.
import assert from 'node:assert/strict';
import { mkdtemp, mkdir, rm, writeFile } from 'node:fs/promises';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { serve } from '../../scripts/web/serve.mjs';

let folder;
let served;

before(async () => {
    folder = await mkdtemp(join(tmpdir(), 'norvex-serve-'));
    await mkdir(join(folder, 'site'));
    await mkdir(join(folder, 'site-private'));
    await writeFile(join(folder, 'site', 'index.html'), 'page');
    await writeFile(join(folder, 'site-private', 'secret.txt'), 'secret');
    await writeFile(join(folder, 'secret.txt'), 'secret');
    served = await serve(join(folder, 'site'));
});

after(async () => {
    served?.server.close();
    await rm(folder, { recursive: true, force: true });
});

// The status and body for a path sent as written: no client tidies its dots away.
function get(path) {
    return new Promise((resolveGet, reject) => {
        const { port } = served.server.address();
        request({ host: '127.0.0.1', port, path }, (response) => {
            let body = '';
            response.setEncoding('utf8');
            response.on('data', (chunk) => {
                body += chunk;
            });
            response.on('end', () => resolveGet({ status: response.statusCode, body }));
        })
            .on('error', reject)
            .end();
    });
}

test("the site's own files are served", async () => {
    assert.deepEqual(await get('/'), { status: 200, body: 'page' });
    assert.deepEqual(await get('/index.html'), { status: 200, body: 'page' });
    assert.equal((await get('/missing.js')).status, 404);
});

test("nothing outside the site's folder is served", async () => {
    for (const path of [
        '/../site-private/secret.txt',
        '/..%2Fsite-private%2Fsecret.txt',
        '/%2E%2E%2Fsite-private%2Fsecret.txt',
        '/../secret.txt',
        '/..%2Fsecret.txt',
        '/..%2Fsite',
    ]) {
        const { status, body } = await get(path);
        assert.ok(status === 403 || status === 404, `${path}: ${status}`);
        assert.notEqual(body, 'secret', path);
    }
});
