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

// The page's own questions (its Yes and No buttons), answered in turn with
// the dialogs, as long as the page lives; each recorded as "question:
// <caption>\n\n<text>". A real click on Yes is the user's gesture.
// Every document tells of each showing of its question box itself, by a
// console line of its own (an observer installed before the page's scripts
// run, in every document, reloads included), so nothing is sent to the page
// until it has asked: a wait of puppeteer's set in one document does not
// always come back after a reload under load, and a poll of the page through
// a session of its own can outlive the page (puppeteer hands the answer to a
// message sent to a closed page to whatever call of the browser's has the
// same number, which then fails).
const QUESTION_MARK = '\u0001vendrasso-test-question\u0001';

function reportQuestions(mark) {
    const tell = console.debug.bind(console);
    let told = false;
    const look = () => {
        const box = document.getElementById('question');
        if (!box || box.hidden) {
            told = false;
            return;
        }
        if (told) return;
        told = true;
        tell(mark + JSON.stringify([box.querySelector('h2').textContent, box.querySelector('p').textContent]));
    };
    new MutationObserver(look).observe(document, { subtree: true, childList: true, attributes: true, attributeFilter: ['hidden'] });
}

async function answerQuestion(run, answers, asked) {
    const [caption, text] = JSON.parse(asked);
    const answer = answers[run.dialogs.length];
    // Recorded before the click, which may open the next dialog at once.
    const entry = run.dialogs.push('question: ' + caption + '\n\n' + text) - 1;
    try {
        await run.page.click(answer && answer(text) ? '#yes' : '#no');
    } catch (error) {
        // The document went away meanwhile; the next one tells of its own.
        run.dialogs.splice(entry, 1);
    }
}

// Opens the program. answers: one function per expected question or dialog,
// in order, given its text and returning true to accept (Yes, OK) or false
// to dismiss (No, Cancel). Every question, dialog and console line is
// recorded. address is the page with what follows it; viewport is
// puppeteer's, set before the page loads (the browser's default otherwise).
// refusals: how many of the program's first asks whether it may go
// fullscreen now the browser answers no, as a browser does that grants it
// to no click (headless Chromium grants it to the test's clicks).
export async function openProgram(browser, url, answers, address = 'vendrasso.html', viewport = null, refusals = 0) {
    const page = await browser.newPage();
    if (viewport) await page.setViewport(viewport);
    if (refusals)
        await page.evaluateOnNewDocument((count) => {
            const real = Object.getOwnPropertyDescriptor(Navigator.prototype, 'userActivation').get;
            Object.defineProperty(Navigator.prototype, 'userActivation', {
                get() { return count-- > 0 ? { isActive: false } : real.call(this); },
            });
        }, refusals);
    const run = { page, dialogs: [], console: [], errors: [] };
    latest = run;
    await page.evaluateOnNewDocument(reportQuestions, QUESTION_MARK);
    page.on('console', (message) => {
        const text = message.text();
        if (text.startsWith(QUESTION_MARK)) answerQuestion(run, answers, text.slice(QUESTION_MARK.length));
        else run.console.push(text);
    });
    page.on('pageerror', (error) => run.errors.push(String(error)));
    page.on('dialog', async (dialog) => {
        const index = run.dialogs.length;
        run.dialogs.push(dialog.type() + ': ' + dialog.message());
        const answer = answers[index];
        if (answer && answer(dialog.message())) await dialog.accept();
        else await dialog.dismiss();
    });
    await page.goto(url + address);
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

// Holds key until done() gives a value, which is returned: frames come as the
// machine allows, so a fixed hold may be seen by none, and Puppeteer's keys do
// not repeat, so a key held that long is one press.
export async function hold(page, key, what, done) {
    await page.keyboard.down(key);
    try {
        return await waitFor(what, done);
    } finally {
        await page.keyboard.up(key);
    }
}

export async function statusLine(page) {
    return page.$eval('#status', (element) => element.textContent);
}

// The canvas's drawing buffer, 800 x 600 whatever size the page shows it at,
// as canvasPixels gives it: read in the animation frame in which the program
// has just drawn (its own frame callback, asked for earlier, runs first).
export async function bufferPixels(page) {
    const url = await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() =>
        resolve(document.getElementById('canvas').toDataURL('image/png')))));
    return decodePng(Buffer.from(url.slice(url.indexOf(',') + 1), 'base64'));
}

// The Linux program's picture of a scene (docs/scenes/), and how many of the
// lit pixels of an 800 x 600 picture differ from it in grey level, as the GL
// subset's scene test counts them: the frame-rate readout left out, a few per
// cent allowed for two rasterisers' line edges.
export function linuxPicture(scene) {
    const folder = path.join(ROOT, 'docs', 'scenes');
    const name = fs.readdirSync(folder).find((file) => file.startsWith(`scene${String(scene).padStart(2, '0')}-`));
    return decodePng(fs.readFileSync(path.join(folder, name)));
}

export function differenceFromLinux(image, scene) {
    const reference = linuxPicture(scene);
    check(image.width === 800 && image.height === 600, `picture ${image.width} x ${image.height}`);
    const grey = (picture, i) =>
        0.2126 * picture.raw[i] + 0.7152 * picture.raw[i + 1] + 0.0722 * picture.raw[i + 2];
    let lit = 0, differing = 0;
    for (let y = 0; y < 600; y++)
        for (let x = 0; x < 800; x++) {
            if (x < 66 && y < 16) continue;
            const i = (y * 800 + x) * 3, linux = grey(reference, i);
            if (linux > 12) lit++;
            if (Math.abs(linux - grey(image, i)) > 12) differing++;
        }
    return { differing, lit, allowed: 100 + Math.floor(lit * 4 / 100) };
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

// 8-bit RGB or RGBA (what Chromium writes), grey or palette (the Linux
// pictures in docs/scenes/), not interlaced.
export function decodePng(png) {
    let offset = 8, width = 0, height = 0, channels = 0, palette = null;
    const chunks = [];
    while (offset < png.length) {
        const length = png.readUInt32BE(offset);
        const type = png.toString('latin1', offset + 4, offset + 8);
        const data = png.subarray(offset + 8, offset + 8 + length);
        if (type === 'IHDR') {
            width = data.readUInt32BE(0);
            height = data.readUInt32BE(4);
            check(data[8] === 8 && [0, 2, 3, 6].includes(data[9]) && data[12] === 0, 'unexpected PNG format');
            channels = { 0: 1, 2: 3, 3: 1, 6: 4 }[data[9]];
            if (data[9] === 0) palette = Buffer.from(Array.from({ length: 768 }, (_, i) => Math.floor(i / 3)));
        } else if (type === 'PLTE') {
            palette = data;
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
        for (let c = 0; c < 3; c++)
            raw[p * 3 + c] = channels === 1 ? palette[rows[p] * 3 + c] : rows[p * channels + c];
    return { width, height, raw };
}

export function pixel(image, x, y) {
    const i = (y * image.width + x) * 3;
    return [image.raw[i], image.raw[i + 1], image.raw[i + 2]];
}

// The help screen's first line, read back glyph by glyph against data/font.bmp.
export function loadGlyphs() {
    const data = fs.readFileSync(path.join(ROOT, 'data', 'font.bmp'));
    const offset = data.readUInt32LE(10), width = data.readInt32LE(18), height = data.readInt32LE(22);
    check(data.readUInt16LE(28) === 24 && width === 256 && height === 256, 'font image not 256 x 256 x 24');
    const grey = (x, y) => data[offset + (height - 1 - y) * width * 3 + x * 3];
    const glyphs = [];
    for (let code = 0; code < 256; code++) {
        const cx = code % 16 * 16, cy = Math.floor(code / 16) * 16;
        glyphs.push(Array.from({ length: 16 }, (_, y) => Array.from({ length: 11 }, (_, x) => grey(cx + x, cy + y))));
    }
    return glyphs;
}

export function readText(image, glyphs, column, row, length) {  // glyph set 0, white
    let text = '';
    for (let k = 0; k < length; k++) {
        const x0 = 11 * (column + k), y0 = 16 * row;
        let best = '?', bestDiff = Infinity;
        for (let character = 32; character < 127; character++) {
            let diff = 0;
            for (let y = 0; y < 16 && diff < bestDiff; y++)
                for (let x = 0; x < 11; x++)
                    for (const value of pixel(image, x0 + x, y0 + y))
                        diff = Math.max(diff, Math.abs(value - glyphs[character - 32][y][x]));
            if (diff < bestDiff) [best, bestDiff] = [String.fromCharCode(character), diff];
        }
        text += bestDiff <= 8 ? best : '?';
    }
    return text;
}

// What the page showed and said, for a failed test.
async function reportRun(run, shot) {
    if (!run) return;
    console.log('  dialogs: ' + JSON.stringify(run.dialogs));
    console.log('  console: ' + JSON.stringify(run.console));
    if (run.errors.length) console.log('  page errors: ' + JSON.stringify(run.errors));
    try {
        console.log('  status line: ' + await statusLine(run.page));
        await run.page.screenshot({ path: shot });
        console.log('  page screenshot: ' + shot);
    } catch (error) {
        console.log('  page gone: ' + error.message);
    }
}

// Runs [name, test, Chromium's extra arguments] entries, each test with a
// browser of its own, on one server of the build folder; a test named on the
// command line (part of its name) runs alone. Prints "N passed, N failed";
// the exit status is non-zero on a failure. prefix names the screenshots
// of failed tests.
export async function runTests(tests, prefix) {
    check(fs.existsSync(path.join(BUILD, 'vendrasso.html')), 'no ' + path.join(BUILD, 'vendrasso.html'));
    const only = process.argv[2];
    const server = await startServer();
    let passed = 0, failed = 0;
    try {
        for (const [name, test, args] of tests) {
            if (only && !name.includes(only)) continue;
            const started = Date.now();
            const session = await launchBrowser(args);
            try {
                await test({ browser: session.browser, url: server.url });
                passed++;
                console.log(`ok   ${name} (${Date.now() - started} ms)`);
            } catch (error) {
                failed++;
                console.log(`FAIL ${name}: ${error instanceof TestFailure ? error.message : error.stack}`);
                await reportRun(lastRun(), path.join(BUILD, `${prefix}-failure-${failed}.png`));
            } finally {
                await session.close();
            }
        }
    } finally {
        stopServer(server);
    }
    console.log(`${passed} passed, ${failed} failed`);
    process.exitCode = failed ? 1 : 0;
}
