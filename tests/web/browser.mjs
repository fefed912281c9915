// What the browser tests share: a static server for the build folder and
// headless Chromium on it, both started here and stopped by their process
// ids; a page of the program with its dialogs answered from a script; and
// canvas screenshots decoded to RGB.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { createRequire } from 'node:module';

export const ROOT = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..', '..');
// The tests' npm packages live in the build folder, not in the source tree:
// tools/test_web.sh installs them into build-web/npm (VENDRASSO_NPM_PREFIX
// names another folder that holds them).
const NPM_PREFIX = process.env.VENDRASSO_NPM_PREFIX || path.join(ROOT, 'build-web', 'npm');
const puppeteer = createRequire(path.join(NPM_PREFIX, 'package.json'))('puppeteer-core');
export const BUILD = process.env.VENDRASSO_WEB_BUILD || path.join(ROOT, 'build-web');

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export class TestFailure extends Error {}

export function check(condition, message) {
    if (!condition) throw new TestFailure(message);
}

function onPath(name) {
    for (const dir of (process.env.PATH || '').split(path.delimiter)) {
        const candidate = path.join(dir, name);
        try {
            fs.accessSync(candidate, fs.constants.X_OK);
            return candidate;
        } catch {}
    }
    throw new Error(name + ' is not on PATH');
}

function stop(child) {
    if (child && child.exitCode === null && child.signalCode === null) {
        try {
            process.kill(child.pid, 'SIGKILL');
        } catch {}
    }
}

// python3's static server on a free port of 127.0.0.1; resolves to { child, url }.
export function startServer(directory = BUILD) {
    const child = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '-d', directory, '0'],
                        { stdio: ['ignore', 'pipe', 'pipe'] });
    return new Promise((resolve, reject) => {
        let output = '';
        const timer = setTimeout(() => { stop(child); reject(new Error('no server: ' + output)); }, 10000);
        child.stdout.on('data', (data) => {
            output += data;
            const found = /port (\d+)/.exec(output);
            if (found) {
                clearTimeout(timer);
                resolve({ child, url: 'http://127.0.0.1:' + found[1] + '/' });
            }
        });
        child.stderr.on('data', () => {});  // request log
        child.on('exit', () => { clearTimeout(timer); reject(new Error('server ended: ' + output)); });
    });
}

export async function launchBrowser(extraArgs = []) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vendrasso-chromium-'));
    const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic',
                  '--no-first-run', '--disable-background-networking', '--disable-component-update',
                  '--disable-sync', '--user-data-dir=' + profile, ...extraArgs];
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    const browser = await puppeteer.launch({ executablePath: onPath('chromium'), headless: true, args,
                                             defaultViewport: { width: 1320, height: 720 } });
    const child = browser.process();
    return {
        browser,
        async close() {
            try {
                await Promise.race([browser.close(), sleep(5000)]);
            } finally {
                stop(child);
                fs.rmSync(profile, { recursive: true, force: true });
            }
        },
    };
}

export function stopServer(server) {
    stop(server.child);
}

let latest = null;
// The run openProgram made last, for the report of a failed test.
export function lastRun() {
    return latest;
}

// Opens the program. answers: one function per expected dialog, in order,
// given the dialog's text and returning true to accept (OK) or false to
// dismiss (Cancel). Every dialog and console line is recorded.
export async function openProgram(browser, url, answers) {
    const page = await browser.newPage();
    const run = { page, dialogs: [], console: [], errors: [] };
    latest = run;
    page.on('console', (message) => run.console.push(message.text()));
    page.on('pageerror', (error) => run.errors.push(String(error)));
    page.on('dialog', async (dialog) => {
        const index = run.dialogs.length;
        run.dialogs.push(dialog.type() + ': ' + dialog.message());
        const answer = answers[index];
        if (answer && answer(dialog.message())) await dialog.accept();
        else await dialog.dismiss();
    });
    await page.goto(url + 'vendrasso.html');
    return run;
}

export async function waitFor(what, condition, timeout = 15000) {
    const end = Date.now() + timeout;
    for (;;) {
        const value = await condition();
        if (value) return value;
        if (Date.now() > end) throw new TestFailure('timed out waiting for ' + what);
        await sleep(50);
    }
}

export async function statusLine(page) {
    return page.$eval('#status', (element) => element.textContent);
}

// The canvas as shown: { width, height, raw } with raw RGB rows, top row first.
export async function canvasPixels(page, file) {
    const canvas = await page.$('#canvas');
    const png = await canvas.screenshot({ type: 'png' });
    if (file) fs.writeFileSync(file, png);
    return decodePng(png);
}

function paeth(a, b, c) {
    const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// 8-bit RGB or RGBA, not interlaced: what Chromium writes.
export function decodePng(png) {
    let offset = 8, width = 0, height = 0, channels = 0;
    const chunks = [];
    while (offset < png.length) {
        const length = png.readUInt32BE(offset);
        const type = png.toString('latin1', offset + 4, offset + 8);
        const data = png.subarray(offset + 8, offset + 8 + length);
        if (type === 'IHDR') {
            width = data.readUInt32BE(0);
            height = data.readUInt32BE(4);
            check(data[8] === 8 && (data[9] === 2 || data[9] === 6) && data[12] === 0,
                  'unexpected PNG format');
            channels = data[9] === 6 ? 4 : 3;
        } else if (type === 'IDAT') {
            chunks.push(data);
        }
        offset += 12 + length;
    }
    const packed = zlib.inflateSync(Buffer.concat(chunks));
    const stride = width * channels, rows = Buffer.alloc(stride * height);
    for (let y = 0; y < height; y++) {
        const filter = packed[y * (stride + 1)];
        const line = packed.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let i = 0; i < stride; i++) {
            const left = i >= channels ? rows[y * stride + i - channels] : 0;
            const up = y > 0 ? rows[(y - 1) * stride + i] : 0;
            const upLeft = y > 0 && i >= channels ? rows[(y - 1) * stride + i - channels] : 0;
            const predictor = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
            rows[y * stride + i] = (line[i] + predictor) & 0xFF;
        }
    }
    const raw = Buffer.alloc(width * height * 3);
    for (let p = 0; p < width * height; p++)
        for (let c = 0; c < 3; c++) raw[p * 3 + c] = rows[p * channels + c];
    return { width, height, raw };
}

export function pixel(image, x, y) {
    const i = (y * image.width + x) * 3;
    return [image.raw[i], image.raw[i + 1], image.raw[i + 2]];
}
