// The page kept and opened again: its web app manifest, and its service
// worker, which keeps the page's files after one visit so that the page runs
// with the network off, and replaces them once a new build is served. Each
// test serves a copy of the build folder of its own, so that it can stop the
// server or change a file. Prints "N passed, N failed"; non-zero exit on a failure.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
    BUILD, ROOT, TestFailure, bufferPixels, check, decodePng, differenceFromLinux, openProgram, runTests,
    startServer, stopServer, waitFor,
} from './browser.mjs';

const FILES = ['vendrasso.html', 'vendrasso.js', 'vendrasso.wasm', 'vendrasso-font.bin', 'vendrasso.webmanifest',
               'vendrasso-icon.png', 'vendrasso-icon.svg', 'vendrasso-favicon.svg', 'vendrasso-sw.js'];
const no = () => false;

function copyOfBuild() {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vendrasso-page-'));
    for (const file of FILES) fs.copyFileSync(path.join(BUILD, file), path.join(folder, file));
    return folder;
}

// The copy's folder and server, both gone after the test.
async function withCopy(test) {
    const folder = copyOfBuild();
    const server = await startServer(folder);
    try {
        await test(folder, server);
    } finally {
        stopServer(server);
        fs.rmSync(folder, { recursive: true, force: true });
    }
}

// Waits until the program draws the gallery as on Linux (after No at the start).
async function runsGallery(page) {
    await waitFor('the running canvas', () => page.evaluate(() => {
        const canvas = document.getElementById('canvas');
        return canvas !== null && !canvas.hidden;
    }));
    let last = null;
    try {
        await waitFor('the gallery', async () => {
            last = differenceFromLinux(await bufferPixels(page), 0);
            return last.differing <= last.allowed;
        });
    } catch (error) {
        if (error instanceof TestFailure && last) throw new TestFailure('the gallery: ' + JSON.stringify(last));
        throw error;
    }
}

// The service worker's caches, and which of the page's files each keeps.
// Looked up by the cache's name, never opened: opening one makes it again
// when a new worker has just deleted it, and an empty cache of the old build
// would then stay for good.
async function caches(page) {
    const files = FILES.filter((file) => file !== 'vendrasso-sw.js');
    return page.evaluate(async (files) => {
        const kept = {};
        for (const cacheName of await self.caches.keys()) {
            const found = await Promise.all(files.map((file) => self.caches.match(file, { cacheName })));
            kept[cacheName] = files.filter((file, i) => found[i]).sort();
        }
        return kept;
    }, files);
}

const cacheName = (folder) =>
    /var Cache = '([^']+)'/.exec(fs.readFileSync(path.join(folder, 'vendrasso-sw.js'), 'utf8'))[1];

// The workers' states and whether each runs, as Chromium tells them, for the
// report of a worker that does not get there: "activating stopped" or
// "activating starting" is an activate event that cannot start, "activating
// running" one whose handler has not finished.
async function watchWorkers(page) {
    const started = Date.now(), lines = [], last = new Map();
    const client = await page.target().createCDPSession();
    client.on('ServiceWorker.workerVersionUpdated', ({ versions }) => {
        for (const { versionId, status, runningStatus } of versions) {
            const state = `${status} ${runningStatus}`;
            if (last.get(versionId) === state) continue;
            last.set(versionId, state);
            lines.push(`${Date.now() - started} ms version ${versionId} ${state}`);
        }
    });
    await client.send('ServiceWorker.enable');
    return lines;
}

// Waits until the worker of the given cache is active, its files all kept, the
// others gone: the page's own update check at its load has to find the worker.
// timeline (watchWorkers) goes into the report when it does not.
async function kept(page, name, timeline = null) {
    const expected = JSON.stringify(FILES.filter((file) => file !== 'vendrasso-sw.js').sort());
    let workers = null, now = null;
    try {
        await waitFor('the worker of ' + name, async () => {
            now = await caches(page);
            workers = await page.evaluate(async () => {
                const registration = await navigator.serviceWorker.getRegistration();
                const state = (worker) => worker ? worker.state : '';
                return registration ? { active: state(registration.active), waiting: state(registration.waiting),
                                        installing: state(registration.installing) } : {};
            });
            return Object.keys(now).length === 1 && JSON.stringify(now[name]) === expected &&
                   workers.active === 'activated';
        }, 60000);
    } catch (error) {
        if (error instanceof TestFailure)
            throw new TestFailure(`${error.message}: workers ${JSON.stringify(workers)}, caches ${JSON.stringify(now)}` +
                                  (timeline ? `; Chromium's view: ${timeline.join(', ')}` : ''));
        throw error;
    }
}

async function testOffline({ browser }) {
    await withCopy(async (folder, server) => {
        const run = await openProgram(browser, server.url, [no, no]);
        const { page } = run;
        await runsGallery(page);
        await kept(page, cacheName(folder));
        stopServer(server);
        await page.setOfflineMode(true);
        await page.reload();
        await runsGallery(page);
        check(run.dialogs.length === 2, 'dialogs: ' + JSON.stringify(run.dialogs));
        check(run.errors.length === 0, 'page errors: ' + run.errors.join('; '));
    });
}

// The copy's page changed and its worker written again, as a new build does.
function rebuild(folder) {
    const file = path.join(folder, 'vendrasso.html');
    const html = fs.readFileSync(file, 'utf8');
    check(html.includes('<h1>Vendrasso</h1>'), 'no heading in the page');
    const worker = path.join(folder, 'vendrasso-sw.js');
    const served = fs.statSync(worker).mtimeMs;
    fs.writeFileSync(file, html.replace('<h1>Vendrasso</h1>', '<h1>Vendrasso, rebuilt</h1>'));
    execFileSync('cmake', ['-DPAGE_DIR=' + folder, '-P', path.join(ROOT, 'platform', 'web', 'offline_worker.cmake')]);
    // The browser checks the worker with If-Modified-Since, which the server
    // answers by whole seconds of the file's time: rewritten within the second
    // of the copy, the new worker would be answered as not modified for good.
    const later = new Date(Math.max(Date.now(), served + 1000));
    for (const changed of [file, worker]) fs.utimesSync(changed, later, later);
}

async function testRebuilt({ browser }) {
    await withCopy(async (folder, server) => {
        const run = await openProgram(browser, server.url, [no, no, no]);
        const { page } = run;
        const heading = () => page.$eval('h1', (element) => element.textContent);
        const timeline = await watchWorkers(page);
        await runsGallery(page);
        const first = cacheName(folder);
        await kept(page, first, timeline);
        rebuild(folder);
        const second = cacheName(folder);
        check(second !== first, 'the cache name did not change with the page: ' + first);
        // The next visit fetches the new build; the reload after it shows it.
        await page.reload();
        await runsGallery(page);
        await kept(page, second, timeline);
        await page.reload();
        await runsGallery(page);
        check(await heading() === 'Vendrasso, rebuilt', 'the old page after the rebuild: ' + await heading());
        check(run.dialogs.length === 3, 'dialogs: ' + JSON.stringify(run.dialogs));
    });
}

// What a browser reads to install the page: its name, icon, start URL and
// display, with nothing that keeps it from being installed.
async function testManifest({ browser, url }) {
    const run = await openProgram(browser, url, [no]);
    const { page } = run;
    await runsGallery(page);
    await kept(page, cacheName(BUILD));
    const client = await page.target().createCDPSession();
    const manifest = await client.send('Page.getAppManifest');
    check(manifest.errors.length === 0, 'manifest errors: ' + JSON.stringify(manifest.errors));
    const data = JSON.parse(manifest.data);
    check(data.name === 'Vendrasso' && data.display === 'standalone' && data.start_url === 'vendrasso.html',
          'manifest: ' + manifest.data);
    const png = data.icons.find((icon) => icon.type === 'image/png');
    check(png && png.sizes === '256x256', 'no PNG icon: ' + JSON.stringify(data.icons));
    const icon = decodePng(fs.readFileSync(path.join(BUILD, png.src)));
    check(icon.width === 256 && icon.height === 256, `icon ${icon.width} x ${icon.height}`);
    check(Buffer.compare(fs.readFileSync(path.join(BUILD, png.src)),
                         fs.readFileSync(path.join(ROOT, 'packaging', 'linux', 'vendrasso.png'))) === 0,
          'the icon is not the program\'s');
    const { installabilityErrors } = await client.send('Page.getInstallabilityErrors');
    check(installabilityErrors.length === 0, 'not installable: ' + JSON.stringify(installabilityErrors));
}

const TESTS = [
    ['after one visit the page reloads and runs with the network off', testOffline],
    ['a rebuilt page replaces the kept one by the reload after the next visit', testRebuilt],
    ['the manifest names the page, its icon, start URL and standalone display; installable', testManifest],
];

await runTests(TESTS, 'offline');
