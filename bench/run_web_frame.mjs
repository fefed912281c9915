// The browser build's benchmarks in headless Chromium (SwiftShader WebGL),
// from one build folder that holds the program's page (vendrasso.html) and
// bench_web_frame.html:
//   frames:  bench_web_frame's table, each scene through the GL subset
//            beside the replay of its recorded WebGL calls;
//   startup: --loads cold loads each (a fresh browser profile context, no
//            cache, no service worker) of the program's page and of an empty
//            page that makes a WebGL context and clears it once, in
//            alternating order: from navigation to the start question, and
//            from the answer No to the end of the first frame's drawing (its
//            first wait for the next animation frame), against navigation
//            to the empty page's clear; and what each load fetched, raw and
//            gzip -9.
// The pages are served by a static server of this script on 127.0.0.1
// (no compression, as a plain static host sends files), with the headers
// that make the page cross-origin isolated, so that performance.now() counts
// in microseconds. Nothing is asserted; figures are printed.
//   node bench/run_web_frame.mjs BUILD [frames|startup|all] [--frames N] [--rounds R] [--loads L]
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { launchBrowser, sleep } from '../tests/web/browser.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
    const i = args.indexOf(name);
    return i >= 0 ? Number(args[i + 1]) : fallback;
};
const build = path.resolve(args[0] || 'build-web-bench');
const mode = args[1] && !args[1].startsWith('--') ? args[1] : 'all';
const frames = option('--frames', 100), rounds = option('--rounds', 6), loads = option('--loads', 10);

const EMPTY = `<!doctype html><html><head><meta charset="utf-8"><link rel="icon" href="data:,"></head><body>
<canvas id="canvas" width="800" height="600"></canvas><script>
var gl = document.getElementById("canvas").getContext("webgl", { alpha: false, depth: true, antialias: false });
gl.clearColor(0, 0, 0, 1); gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
window.cleared = performance.now();
</script></body></html>`;

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };

function serve() {
    const server = http.createServer((request, response) => {
        const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        const headers = { 'Cross-Origin-Opener-Policy': 'same-origin',
                          'Cross-Origin-Embedder-Policy': 'require-corp', 'Cache-Control': 'no-store' };
        if (name === '/empty.html') {
            response.writeHead(200, { ...headers, 'Content-Type': 'text/html' });
            response.end(EMPTY);
            return;
        }
        const file = path.join(build, path.normalize(name).replace(/^(\.\.[/\\])+/, ''));
        if (!file.startsWith(build + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            response.writeHead(404);
            response.end();
            return;
        }
        response.writeHead(200, { ...headers, 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
        fs.createReadStream(file).pipe(response);
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b), n = sorted.length;
    return n % 2 ? sorted[(n - 1) / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
};

async function runFrames(browser, url) {
    const page = await browser.newPage();
    let finished = false;
    page.on('console', (message) => console.log(message.text()));
    page.on('pageerror', (error) => console.log('page error: ' + error));
    await page.goto(`${url}bench/bench_web_frame.html?frames=${frames}&rounds=${rounds}`);
    console.log('cross-origin isolated: ' + await page.evaluate(() => crossOriginIsolated));
    while (!finished) {
        await sleep(500);
        finished = await page.evaluate(() => window.benchFinished === true);
    }
    await page.close();
}

// One cold load in a context of its own; resolves to its times (ms) and the files fetched.
async function coldLoad(browser, url, empty) {
    const context = await browser.createBrowserContext();
    try {
        const page = await context.newPage();
        await page.setCacheEnabled(false);
        const fetched = [];
        page.on('response', (response) => fetched.push(new URL(response.url()).pathname));
        if (!empty) {
            await page.evaluateOnNewDocument(() => {
                const ask = window.confirm.bind(window), frame = window.requestAnimationFrame.bind(window);
                window.confirm = (text) => {
                    window.asked = window.asked || performance.now();
                    const answer = ask(text);
                    window.answered = window.answered || performance.now();
                    return answer;
                };
                window.requestAnimationFrame = (callback) => {
                    if (window.answered && !window.firstFrame) window.firstFrame = performance.now();
                    return frame(callback);
                };
            });
            page.on('dialog', (dialog) => dialog.dismiss());
        }
        await page.goto(url + (empty ? 'empty.html' : 'vendrasso.html'));
        const times = await page.waitForFunction(
            (empty) => empty ? window.cleared && { cleared: window.cleared }
                             : window.firstFrame && { asked: window.asked, drawn: window.firstFrame - window.answered },
            { timeout: 60000, polling: 20 }, empty);
        return { times: await times.jsonValue(), fetched };
    } finally {
        await context.close();
    }
}

async function runStartup(browser, url) {
    const own = [], empty = [];
    let fetched = [];
    for (let i = 0; i < loads; i++) {
        for (const isEmpty of i % 2 ? [true, false] : [false, true]) {
            const load = await coldLoad(browser, url, isEmpty);
            if (isEmpty) empty.push(load.times.cleared);
            else {
                own.push(load.times);
                fetched = load.fetched;
            }
        }
    }
    const asked = own.map((t) => t.asked), drawn = own.map((t) => t.drawn);
    const total = own.map((t) => t.asked + t.drawn);
    const row = (name, values) => `| ${name} | ${median(values).toFixed(1)} | ${Math.min(...values).toFixed(1)} | ${Math.max(...values).toFixed(1)} |`;
    console.log(`\n${loads} cold loads each, alternating\n\n| from ... to | median ms | lowest | highest |\n|---|---:|---:|---:|`);
    console.log(row('navigation to the start question', asked));
    console.log(row('answer No to the first frame drawn', drawn));
    console.log(row('the two together', total));
    console.log(row('empty page: navigation to its clear', empty));
    console.log(`| ratio of the medians, together / empty page | ${(median(total) / median(empty)).toFixed(2)} | | |`);

    console.log('\nfetched on a cold load\n\n| file | raw bytes | gzip -9 bytes |\n|---|---:|---:|');
    let raw = 0, packed = 0;
    for (const name of [...new Set(fetched)]) {
        const file = path.join(build, name);
        if (!fs.existsSync(file)) continue;
        const data = fs.readFileSync(file);
        const gzipped = spawnSync('gzip', ['-9', '-n', '-c', file], { maxBuffer: 1 << 26 }).stdout.length;
        raw += data.length, packed += gzipped;
        console.log(`| ${path.basename(file)} | ${data.length} | ${gzipped} |`);
    }
    console.log(`| total | ${raw} | ${packed} |`);
}

const server = await serve();
const url = `http://127.0.0.1:${server.address().port}/`;
const session = await launchBrowser();
try {
    if (mode === 'frames' || mode === 'all') await runFrames(session.browser, url);
    if (mode === 'startup' || mode === 'all') await runStartup(session.browser, url);
} finally {
    await session.close();
    server.close();
}
