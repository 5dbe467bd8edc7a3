// What the test files set up alike, each for all the tests of its file: the browser on a site,
// a folder of their own, and the clipboard opened to the page.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before } from 'node:test';

import { openBrowser } from './browser.mjs';

// node:test starts a file's top-level before hooks at once, side by side: these run one after
// the other, in the order they are declared, so that each may use what the ones before it made.
let declared = Promise.resolve();
export function setUp(run) {
    const step = declared.then(run);
    declared = step.catch(() => {});
    before(() => step);
}

// A browser opened by `open` before the file's tests and closed after them, as openBrowser's
// session: the tests read its browser and its address once it is open.
export function sharedBrowser(open = () => openBrowser()) {
    let session = null;
    setUp(async () => {
        session = await open();
    });
    after(async () => {
        await session?.close();
    });
    return {
        get browser() {
            return session.browser;
        },
        get address() {
            return session.address;
        },
    };
}

// A folder made before the file's tests and removed after them, its path as `path`.
export function scratchFolder(prefix) {
    let path = null;
    setUp(async () => {
        path = await mkdtemp(join(tmpdir(), prefix));
    });
    after(async () => {
        if (path) await rm(path, { recursive: true, force: true });
    });
    return {
        get path() {
            return path;
        },
    };
}

// The page of `session` allowed to write the clipboard and the test to read it back.
export async function allowClipboard(session) {
    await session.browser
        .defaultBrowserContext()
        .overridePermissions(session.address, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
}
