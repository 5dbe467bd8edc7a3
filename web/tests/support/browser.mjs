// Debian's Chromium, headless, driven by puppeteer-core, on the built site served from
// 127.0.0.1.
import { readdirSync } from 'node:fs';
import { cp, mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

import { serve } from '../../../scripts/web/serve.mjs';

export const SiteFolder = process.env.NORVEX_WEB_SITE ?? 'build-web/site';
// The page's own modules, which the built site has in its main.js alone.
export const ModuleFolder = 'web/site';

// The engine's file in a built site, named by its content.
export const engineFile = (folder = SiteFolder) => readdirSync(folder).find((name) => name.endsWith('.wasm'));
export const isEngineRequest = (url) => new URL(url).pathname.endsWith('.wasm');

// Headers that make the served pages cross-origin isolated, where performance.now() counts
// in steps of 5 µs rather than 100 µs.
export const CrossOriginIsolated = Object.freeze({
    'Cross-Origin-Opener-Policy': 'same-origin',
    'Cross-Origin-Embedder-Policy': 'require-corp',
});

// `headers` go with every file served.
export async function openBrowser(folder = SiteFolder, headers = {}) {
    const { server, address } = await serve(folder, 0, headers);
    const profile = await mkdtemp(join(tmpdir(), 'norvex-chromium-'));
    const browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
        headless: true,
        userDataDir: profile,
        // Chromium's sandbox refuses to start as root, as in CI; any other user keeps it.
        // Nothing but the page's own server is to be reached.
        args: [
            ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
            '--headless',
            '--disable-gpu',
            '--no-first-run',
            '--disable-background-networking',
            '--disable-component-update',
            '--disable-sync',
            '--disable-default-apps',
            '--mute-audio',
        ],
    });
    return {
        browser,
        address,
        server,
        async close() {
            await browser.close();
            // A test may have left requests unanswered.
            server.closeAllConnections();
            server.close();
            await rm(profile, { recursive: true, force: true });
        },
    };
}

// A copy of the built site with the page's own modules beside it in modules/, for tests that
// call them in the browser, and the folders in `extra` copied into it.
export async function openBrowserWithModules({ extra = [], headers = {} } = {}) {
    const folder = await mkdtemp(join(tmpdir(), 'norvex-site-'));
    await cp(SiteFolder, folder, { recursive: true });
    await cp(ModuleFolder, join(folder, 'modules'), { recursive: true });
    for (const added of extra) await cp(added, folder, { recursive: true });
    const session = await openBrowser(folder, headers);
    return {
        ...session,
        async close() {
            await session.close();
            await rm(folder, { recursive: true, force: true });
        },
    };
}
