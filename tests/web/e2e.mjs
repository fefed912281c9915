// End-to-end tests of the browser build: the page served from 127.0.0.1,
// driven in headless Chromium with real input events, checked from the
// dialogs it shows, the console lines it writes and canvas screenshots
// (white curves and blue construction lines at known points, as the desktop
// tests check them). Prints "N passed, N failed"; non-zero exit on a failure.
import fs from 'node:fs';
import path from 'node:path';
import {
    BUILD, TestFailure, canvasPixels, check, decodePng, loadGlyphs, openProgram, pixel, readText,
    runTests, sleep, statusLine, waitFor,
} from './browser.mjs';

// The start camera looks at the origin from z = 7 through a 45 degree field of
// view, so the curve plane shows at this many pixels per unit about (400, 300).
const FOCAL = 300 / Math.tan(22.5 * Math.PI / 180);
const SCALE = FOCAL / 7;
const TOP = 17;  // rows above this hold the overlay text

const white = (r, g, b) => r > 180 && g > 180 && b > 180;
const blue = (r, g, b) => b > 150 && r < 90 && g < 90;

function near(image, x, y, predicate, reach = 3) {
    const sx = Math.round(400 + x * SCALE), sy = Math.round(300 - y * SCALE);
    for (let py = sy - reach; py <= sy + reach; py++)
        for (let px = sx - reach; px <= sx + reach; px++)
            if (py >= TOP && py < 600 && px >= 0 && px < 800 && predicate(...pixel(image, px, py)))
                return true;
    return false;
}

function pixelsWhere(image, predicate) {
    const found = [];
    for (let y = TOP; y < 600; y++)
        for (let x = 0; x < 800; x++)
            if (predicate(...pixel(image, x, y))) found.push([x, y]);
    return found;
}

const R45 = Math.sqrt(0.5), PI = Math.PI;
// Scene id: [key, points that must be white, points that must be blue, blue at all].
const SCENES = {
    0: ['KeyA', [[-2.5, 2.0], [-1.3, 2.0], [-2.5, 1.0], [-1.9, 0.5 + 0.3 * Math.sqrt(3)],
                 [-1.0 + PI / 4, 2.5], [-1.0 + PI + PI / 4, 2.5], [0.2667, 0.5], [2.2, 0.5],
                 [-2.4 + Math.sqrt(2), -2.0], [0.45, -1.05], [3.005, -1.8], [-3.8, -1.0],
                 [-0.5, -2.6]], [], false],
    1: ['Digit1', [[-2.3, -2.0], [2.3, -2.0], [0.0, 2.725]], [[0.75, 2.0], [1.25, 1.75], [0.0, 0.5]], true],
    2: ['Digit2', [[R45, R45], [-R45, -R45], [-R45, R45]], [[0.5, 0.0], [0.0, -0.5]], true],
    3: ['Digit3', [[3 * R45, R45], [-3 * R45, -R45], [3.0, 0.0]], [[2.0, 0.0], [0.0, 0.5]], true],
    4: ['Digit4', [[1.0, -1.0], [-1.5, 0.25], [0.0, -2.0]], [[1.0, -2.0], [0.0, 0.0]], true],
    5: ['Digit5', [[2.0, Math.sqrt(3)], [-2.0, -Math.sqrt(3)], [1.0, 0.0]], [[1.5, 1.5], [-1.5, 1.5]], true],
    6: ['Digit6', [[PI / 2 - 1 - PI, 1.0], [0.0, 2.0], [0.0, 2.6], [0.0, 1.4]],
        [[1.5, 0.0], [-PI + R45, 1 + R45]], true],
    7: ['Digit7', [[2.31, 0.0], [0.8, 0.0]], [[2.2 * R45, 2.2 * R45], [2.42, 0.22]], true],
    8: ['Digit8', [[-0.5, -PI / 2], [-0.5, PI / 2]], [[0.0, -0.5], [0.5 * R45, -0.5 * R45]], true],
    9: ['Digit9', [[2.5 * Math.sqrt(2), 0.0], [-2.5 * Math.sqrt(2), 0.0], [3.0, -1.0], [-3.0, 1.0]], [], false],
    10: ['Digit0', [[1.5, 1.5], [-1.5 / 0.875, 0.75 / 0.875], [0.75 / 0.875, -1.5 / 0.875]],
         [[-0.5, -0.5], [1.0, -2.0]], true],
    11: ['KeyQ', [[2.827, 0.0], [-1.414, 0.0]], [], false],
};

const START = 'question: Start FullScreen?\n\nWould You Like To Run In Fullscreen Mode?';
const yes = () => true, no = () => false;

// What in the picture is not scene id's, or null when it all is.
function sceneProblem(image, id) {
    const [, whites, blues, anyBlue] = SCENES[id];
    if (image.width !== 800 || image.height !== 600) return `canvas shot ${image.width} x ${image.height}`;
    for (const point of whites)
        if (!near(image, ...point, white)) return `scene ${id}: no white curve at ${point}`;
    for (const point of blues)
        if (!near(image, ...point, blue)) return `scene ${id}: no blue line at ${point}`;
    const blueCount = pixelsWhere(image, blue).length;
    if (anyBlue && blueCount <= 50) return `scene ${id}: only ${blueCount} blue pixels`;
    if (!anyBlue && blueCount !== 0) return `scene ${id}: ${blueCount} blue pixels`;
    return null;
}

async function checkScene(page, id) {
    const problem = sceneProblem(await canvasPixels(page), id);
    check(problem === null, problem);
}

// Canvas pictures until problem(image) finds nothing wrong (returns null);
// returns that picture, or fails with the last problem found.
async function waitPicture(page, problem, timeout = 30000) {
    let image = null, found = null;
    try {
        await waitFor('the picture', async () => {
            image = await canvasPixels(page);
            found = problem(image);
            return found === null;
        }, timeout);
    } catch (error) {
        if (error instanceof TestFailure) throw new TestFailure(found);
        throw error;
    }
    return image;
}

// Holds a key until the picture shows its effect: the program reads keys once
// per frame, and frames come as the machine allows, so a fixed hold may be
// seen by no frame. Puppeteer's key does not repeat, so a key the program
// takes once (keypad + and -) is one press however long it is held.
async function holdUntil(page, key, problem) {
    await page.keyboard.down(key);
    try {
        return await waitPicture(page, problem);
    } finally {
        await page.keyboard.up(key);
    }
}

const select = (page, id, key = SCENES[id][0]) => holdUntil(page, key, (image) => sceneProblem(image, id));

function centred(c, reach = 2) {
    return Math.abs(c.cx - 400) <= reach && Math.abs(c.cy - 300) <= reach;
}

// Waits until the program runs in the canvas and the gallery is drawn.
async function running(run) {
    const { page } = run;
    await waitFor('the running canvas', () => page.evaluate(() => {
        const canvas = document.getElementById('canvas');
        return !canvas.hidden && document.activeElement === canvas;
    }));
    await waitFor('the gallery', async () => {
        try {
            await checkScene(page, 0);
            return true;
        } catch (error) {
            if (error instanceof TestFailure) return false;
            throw error;
        }
    });
}

async function startWindowed(browser, url, more = []) {
    const run = await openProgram(browser, url, [no, ...more]);
    await running(run);
    check(run.dialogs.length === 1 && run.dialogs[0] === START, 'dialogs: ' + JSON.stringify(run.dialogs));
    return run;
}

async function ended(page) {
    await waitFor('the ended page', async () => /has ended/.test(await statusLine(page)));
    const state = await page.evaluate(() => ({
        canvasHidden: document.getElementById('canvas').hidden,
        restart: !document.getElementById('restart').hidden,
    }));
    check(state.canvasHidden && state.restart, 'ended page: ' + JSON.stringify(state));
    return statusLine(page);
}

async function testScenes({ browser, url }) {
    const run = await startWindowed(browser, url);
    const { page } = run;
    for (const id of [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0]) await select(page, id);
    // Scene 12: the spiral of scene 11 five pixels wide, turning.
    const thin = pixelsWhere(await select(page, 11), white).length;
    const thick = (image) => {
        const count = pixelsWhere(image, white).length;
        return count > 3 * thin ? null : `scene 12 not thick: ${count} white pixels against ${thin}`;
    };
    const first = JSON.stringify(pixelsWhere(await holdUntil(page, 'KeyW', thick), white));
    await waitPicture(page, (image) =>
        JSON.stringify(pixelsWhere(image, white)) !== first ? null : 'scene 12 not spinning');
    // Keypad + and - step through the scenes.
    await select(page, 0);
    for (const [key, id] of [['NumpadAdd', 1], ['NumpadAdd', 2], ['NumpadSubtract', 1], ['NumpadAdd', 2]])
        await select(page, id, key);
    // Focus elsewhere on the page: the canvas keeps drawing (scene 12 still
    // turns) and its keys still reach the program.
    await holdUntil(page, 'KeyW', thick);
    await page.mouse.click(1100, 600);
    check(await page.evaluate(() => document.activeElement !== document.getElementById('canvas')),
          'the canvas kept the focus');
    const blurred = JSON.stringify(pixelsWhere(await canvasPixels(page), white));
    await waitPicture(page, (image) => JSON.stringify(pixelsWhere(image, white)) !== blurred ? null
                      : 'no drawing without the focus');
    await select(page, 0);
    check(run.errors.length === 0, 'page errors: ' + run.errors.join('; '));
}

// A hidden page is a minimised window; shown again, the canvas
// gets its size back with the activation and draws the whole picture.
async function testHiddenPage({ browser, url }) {
    const { page } = await startWindowed(browser, url);
    await select(page, 2);
    const other = await browser.newPage();
    await other.bringToFront();
    await waitFor('the hidden page', () => page.evaluate(() => document.visibilityState === 'hidden'));
    await page.bringToFront();
    await waitFor('the shown page', () => page.evaluate(() => document.visibilityState === 'visible'));
    await waitPicture(page, (image) => circleProblem(image, (c) => centred(c) && Math.abs(c.radius - SCALE) <= 2)
                      ?? sceneProblem(image, 2));
}

async function testHelp({ browser, url }) {
    const { page } = await startWindowed(browser, url);
    await select(page, 9);  // the lemniscate keeps clear of the help's rows
    const glyphs = loadGlyphs();
    const line = 'Program: Vendrasso';
    const row = (image) => readText(image, glyphs, 13, 3, line.length);
    const before = row(await canvasPixels(page));
    check(before.trim() === '', `row 3 before H: "${before}"`);
    await holdUntil(page, 'KeyH', (image) => row(image) === line ? null : `help while H is held: "${row(image)}"`);
    await waitPicture(page, (image) => row(image).trim() === '' ? null : `row 3 after H: "${row(image)}"`);
}

// The page unpacks the packed font into exactly data/font.bmp; a browser
// without DecompressionStream fetches data/font.bmp instead. Either way the
// help screen's glyphs are drawn.
async function testFontPacked({ browser, url }) {
    const glyphs = loadGlyphs();
    const line = 'Program: Vendrasso';
    const help = (image) => {
        const text = readText(image, glyphs, 13, 3, line.length);
        return text === line ? null : `help while H is held: "${text}"`;
    };
    const { page } = await startWindowed(browser, url);
    const same = await page.evaluate(async () => {
        const unpacked = await loadFont();
        const file = new Uint8Array(await (await fetch('data/font.bmp')).arrayBuffer());
        return unpacked.length === file.length && unpacked.every((byte, i) => byte === file[i]);
    });
    check(same, 'the unpacked font differs from data/font.bmp');
    await select(page, 9);
    await holdUntil(page, 'KeyH', help);

    const bare = await browser.newPage();
    const fetchedFiles = [];
    bare.on('request', (request) => fetchedFiles.push(new URL(request.url()).pathname));
    bare.on('dialog', (dialog) => dialog.dismiss());
    await bare.evaluateOnNewDocument(() => { delete window.DecompressionStream; });
    await bare.goto(url + 'vendrasso.html');
    await bare.waitForSelector('#question:not([hidden])');
    await bare.click('#no');
    await running({ page: bare });
    check(fetchedFiles.includes('/data/font.bmp') && !fetchedFiles.includes('/vendrasso-font.bin'),
          'fetched without DecompressionStream: ' + JSON.stringify(fetchedFiles));
    await select(bare, 9);
    await holdUntil(bare, 'KeyH', help);
}

// The circle's centre and radius in pixels, from scene 2's blue diameters;
// null when none of them is on the canvas.
function circleOf(image) {
    const points = pixelsWhere(image, blue);
    if (points.length === 0) return null;
    const xs = points.map((p) => p[0]), ys = points.map((p) => p[1]);
    const minX = Math.min(...xs), maxX = Math.max(...xs), minY = Math.min(...ys), maxY = Math.max(...ys);
    return { cx: (minX + maxX) / 2, cy: (minY + maxY) / 2, radius: (maxX - minX) / 2 };
}

function circleProblem(image, test) {
    const c = circleOf(image);
    if (c === null) return 'no blue diameters on the canvas';
    return test(c) ? null : 'circle at ' + JSON.stringify(c);
}

// The view turns 5 degrees right for a pointer 50 pixels right: the picture
// moves left by tan(5 degrees) of the focal length. A move that falls between
// the frame's pointer read and its pull-back is lost, and sent again.
async function turnedRight(page, move) {
    for (let attempt = 0; attempt < 5; attempt++) {
        await move();
        try {
            return circleOf(await waitPicture(page, (image) => circleProblem(image, (c) => !centred(c, 3)), 3000));
        } catch (error) {
            if (!(error instanceof TestFailure)) throw error;
        }
    }
    throw new TestFailure('the view did not turn');
}

const recentre = (page) => holdUntil(page, 'KeyR', (image) => circleProblem(image, (c) => centred(c)));

async function testPointer({ browser, url }) {
    const { page } = await startWindowed(browser, url);
    const start = circleOf(await select(page, 2));
    check(centred(start) && Math.abs(start.radius - SCALE) <= 2, 'start circle ' + JSON.stringify(start));
    const box = await (await page.$('#canvas')).boundingBox();
    const expected = 400 - FOCAL * Math.tan(5 * Math.PI / 180);
    // Over the canvas, without the lock: the movement between two positions.
    await page.mouse.move(box.x + 300, box.y + 200);
    let c = await turnedRight(page, async () => {
        await page.mouse.move(box.x + 300, box.y + 200);
        await page.mouse.move(box.x + 350, box.y + 200, { steps: 5 });
    });
    check(Math.abs(c.cx - expected) <= 4 && Math.abs(c.cy - 300) <= 3,
          `after 5 degrees right the circle is at (${c.cx}, ${c.cy}), expected (${expected}, 300)`);
    await recentre(page);
    // A click takes the pointer lock; then the movement reports come unbounded.
    await page.mouse.click(box.x + 350, box.y + 200, { delay: 20 });
    await waitFor('the pointer lock', () => page.evaluate(() =>
        document.pointerLockElement === document.getElementById('canvas')));
    await recentre(page);
    const up = 300 - FOCAL * Math.tan(4 * Math.PI / 180);
    await page.mouse.move(box.x + 350, box.y + 240, { steps: 4 });
    c = circleOf(await waitPicture(page, (image) => circleProblem(image, (d) => Math.abs(d.cy - 300) > 3)));
    check(Math.abs(c.cy - up) <= 4 && Math.abs(c.cx - 400) <= 3,
          `locked, after 4 degrees down the circle is at (${c.cx}, ${c.cy}), expected (400, ${up})`);
}

async function testEscAndRestart({ browser, url }) {
    const run = await startWindowed(browser, url, [no]);
    const { page } = run;
    await select(page, 5);
    // Esc held until the page has ended: the frame that sees it is the last.
    await page.keyboard.down('Escape');
    const status = await ended(page);
    await page.keyboard.up('Escape');
    check(status === 'Vendrasso has ended.', 'status: ' + status);
    const detail = await page.$eval('#status', (element) => element.title);
    check(detail === 'exit status 0', 'the exit status for the curious: ' + detail);
    await Promise.all([page.waitForNavigation(), page.click('#restart')]);
    await running(run);
    check(run.dialogs.length === 2 && run.dialogs[1] === START, 'dialogs: ' + JSON.stringify(run.dialogs));
}

// Keys the program reads lose the browser's action for them (scrolling,
// help, ...); other keys and browser shortcuts keep it.
async function testDefaultActions({ browser, url }) {
    const { page } = await startWindowed(browser, url);
    await page.evaluate(() => {
        window.keyLog = [];
        window.addEventListener('keydown', (event) => window.keyLog.push(
            (event.ctrlKey ? 'Control+' : '') + event.code + ':' + event.defaultPrevented));
    });
    for (const key of ['ArrowDown', 'PageDown', 'Digit3', 'KeyW', 'NumpadAdd', 'F1', 'Space', 'Home', 'KeyB',
                       'F2', 'AltLeft'])
        await page.keyboard.press(key);
    await page.keyboard.down('ControlLeft');
    await page.keyboard.press('Digit1');
    await page.keyboard.up('ControlLeft');
    const log = await page.evaluate(() => window.keyLog);
    const expected = ['ArrowDown:true', 'PageDown:true', 'Digit3:true', 'KeyW:true', 'NumpadAdd:true',
                      'F1:true', 'Space:true', 'Home:true', 'KeyB:false', 'F2:false', 'AltLeft:false', 'Control+ControlLeft:false',
                      'Control+Digit1:false'];
    check(JSON.stringify(log) === JSON.stringify(expected), 'keydown default actions: ' + JSON.stringify(log));
}

const REFUSAL = [
    START,
    'alert: Chyba pri inicializacii grafickeho rezimu\n\nThe graphics mode is not supported.',
    'question: Chyba\n\nChyba pri inicializacii grafickeho rezimu. Chcete pokracovat v okne?',
];

// Yes where the browser refuses fullscreen all the same.
async function testRefusedThenNo({ browser, url }) {
    const run = await openProgram(browser, url, [yes, yes, no, yes], 'vendrasso.html', null, 1);
    await ended(run.page);
    const expected = [...REFUSAL, 'alert: ERROR\n\nProgram se uzavrie.'];
    check(JSON.stringify(run.dialogs) === JSON.stringify(expected), 'dialogs: ' + JSON.stringify(run.dialogs));
    const echoed = ['Chyba pri inicializacii grafickeho rezimu: The graphics mode is not supported.',
                    'ERROR: Program se uzavrie.'];
    for (const line of echoed) check(run.console.includes(line), 'console lacks: ' + line);
}

async function fullscreenElement(page) {
    return page.evaluate(() => document.fullscreenElement ? document.fullscreenElement.id : '');
}

// The start question's Yes, clicked: fullscreen, or where the browser still
// refuses it, the error and the question whether to go on in a window.
async function testYesAtTheStart({ browser, url }) {
    const run = await openProgram(browser, url, [yes, yes, yes]);
    const { page } = run;
    // In fullscreen the canvas is shown at the screen's size: the picture is not checked.
    await waitFor('fullscreen or the question whether to go on in a window', async () =>
        await fullscreenElement(page) === 'canvas' || run.dialogs.length === REFUSAL.length);
    const granted = await fullscreenElement(page) === 'canvas';
    if (!granted) await running(run);
    if (granted)
        check(JSON.stringify(run.dialogs) === JSON.stringify([START]), 'dialogs: ' + JSON.stringify(run.dialogs));
    else
        check(JSON.stringify(run.dialogs) === JSON.stringify(REFUSAL), 'refused, dialogs: ' + JSON.stringify(run.dialogs));
    console.log('     the start question\'s Yes: ' + (granted ? 'fullscreen' : 'refused, in a window'));
}

async function testRefusedThenYesAndF1({ browser, url }) {
    const run = await openProgram(browser, url, [yes, yes, yes], 'vendrasso.html', null, 1);
    await running(run);
    check(JSON.stringify(run.dialogs) === JSON.stringify(REFUSAL), 'dialogs: ' + JSON.stringify(run.dialogs));
    const { page } = run;
    check(await fullscreenElement(page) === '', 'fullscreen after the refusal');
    // F1 is a key press, the gesture the Fullscreen API asks for.
    // F1 is taken once per press, and Puppeteer's keys do not repeat: each is
    // held until the switch has happened.
    await page.keyboard.down('F1');
    await waitFor('fullscreen after F1', async () => await fullscreenElement(page) === 'canvas');
    await page.keyboard.up('F1');
    await waitPicture(page, (image) => pixelsWhere(image, white).length > 500 ? null : 'nothing drawn in fullscreen');
    await page.keyboard.down('F1');
    await waitFor('windowed after the second F1', async () => await fullscreenElement(page) === '');
    await page.keyboard.up('F1');
    await waitPicture(page, (image) => sceneProblem(image, 0));
    check(run.dialogs.length === 3, 'dialogs after F1: ' + JSON.stringify(run.dialogs));
}

async function testNoWebGl({ browser, url }) {
    const run = await openProgram(browser, url, [no, yes]);
    await ended(run.page);
    const expected = [START, 'alert: ERROR\n\nNejde vytvorit GL Rendering Context.'];
    check(JSON.stringify(run.dialogs) === JSON.stringify(expected), 'dialogs: ' + JSON.stringify(run.dialogs));
}

// F12 and Shift+F12 in scene 2: each picture arrives as a download of its
// name, the PNG equal to the canvas below the readout row, the SVG with the
// circle 103.5 px about the centre; the bottom row names the file.
async function testSave({ browser, url }) {
    const { page } = await startWindowed(browser, url);
    const folder = fs.mkdtempSync(path.join(BUILD, 'downloads-'));
    try {
        const client = await page.target().createCDPSession();
        await client.send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
        await select(page, 2);
        const glyphs = loadGlyphs();
        const arrived = async (pattern) => waitFor('a download ' + pattern, () => {
            const names = fs.readdirSync(folder).filter((name) => pattern.test(name));
            return names.length === 1 ? names[0] : null;
        });
        const message = (image) => readText(image, glyphs, 0, 36, 60).trimEnd();

        // F12 saves once per press: held until the picture has arrived.
        await page.keyboard.down('F12');
        const png = await arrived(/^vendrasso-2-\d{8}-\d{6}\.png$/);
        await page.keyboard.up('F12');
        const shown = await canvasPixels(page);
        check(message(shown) === 'Saved ' + png, `message row: "${message(shown)}"`);
        const saved = decodePng(fs.readFileSync(path.join(folder, png)));
        check(saved.width === 800 && saved.height === 600, `PNG ${saved.width} x ${saved.height}`);
        const rows = (image) => image.raw.subarray(16 * 800 * 3, 576 * 800 * 3);
        check(Buffer.compare(rows(saved), rows(shown)) === 0, 'saved PNG differs from the canvas');

        await page.keyboard.down('ShiftLeft');
        await page.keyboard.down('F12');
        const svg = await arrived(/^vendrasso-2-\d{8}-\d{6}(-\d+)?\.svg$/);
        await page.keyboard.up('F12');
        await page.keyboard.up('ShiftLeft');
        const text = fs.readFileSync(path.join(folder, svg), 'utf8');
        const white = [...text.matchAll(/<polyline [^>]*stroke="rgb\(255,255,255\)"[^>]* points="([^"]*)"/g)];
        check(white.length === 1, `white polylines: ${white.length}`);
        const points = white[0][1].split(' ').map((p) => p.split(',').map(Number));
        check(points.length === 51, `circle points: ${points.length}`);
        const off = points.filter(([x, y]) => Math.abs(Math.hypot(x - 400, y - 300) - 103.5) > 0.5);
        check(off.length === 0, 'circle points off the radius: ' + JSON.stringify(off.slice(0, 5)));
        check(text.includes('>Circle - x = r.cos (t), y = r.sin (t)</text>'), 'no caption text');
        const later = await canvasPixels(page);
        check(message(later) === 'Saved ' + svg, `message row: "${message(later)}"`);
    } finally {
        fs.rmSync(folder, { recursive: true, force: true });
    }
}

// F12 held for two seconds, the key repeating all along (key-downs with
// repeat set, as a keyboard sends them), hands over one picture.
async function testHeldF12({ browser, url }) {
    const { page } = await startWindowed(browser, url);
    const folder = fs.mkdtempSync(path.join(BUILD, 'downloads-'));
    try {
        const client = await page.target().createCDPSession();
        await client.send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
        await page.evaluate(() => {
            window.f12Repeats = 0;
            document.addEventListener('keydown', (event) => {
                if (event.code === 'F12' && event.repeat) window.f12Repeats++;
            }, true);
        });
        // Puppeteer sends a key-down of a key already down as a repeat.
        await page.keyboard.down('F12');
        for (let held = 0; held < 2000; held += 50) {
            await sleep(50);
            await page.keyboard.down('F12');
        }
        await page.keyboard.up('F12');
        const repeats = await page.evaluate(() => window.f12Repeats);
        check(repeats >= 30, `only ${repeats} repeated key-downs of F12`);
        // Shift+F12 is read after every repeat: once its SVG is there, every
        // picture F12 could save has been handed over.
        await page.keyboard.down('ShiftLeft');
        await page.keyboard.down('F12');
        await waitFor('the SVG download', () => fs.readdirSync(folder).some((name) => /\.svg$/.test(name)));
        await page.keyboard.up('F12');
        await page.keyboard.up('ShiftLeft');
        await waitFor('downloads complete', () => !fs.readdirSync(folder).some((name) => /crdownload$/.test(name)));
        const others = fs.readdirSync(folder).filter((name) => !/\.svg$/.test(name));
        check(others.length === 1 && /^vendrasso-0-\d{8}-\d{6}\.png$/.test(others[0]),
              'downloads besides the SVG: ' + JSON.stringify(others));
    } finally {
        fs.rmSync(folder, { recursive: true, force: true });
    }
}

// Loses the page's WebGL context (WEBGL_lose_context; a second getContext
// gives the program's own) and resolves once the loss has been dispatched:
// only a loss whose default was prevented may be given back.
const loseContext = (page) => page.evaluate(() => new Promise((resolve) => {
    const canvas = document.getElementById('canvas');
    window.loseContext = window.loseContext || canvas.getContext('webgl').getExtension('WEBGL_lose_context');
    canvas.addEventListener('webglcontextlost', () => setTimeout(resolve, 0), { once: true });
    window.loseContext.loseContext();
}));

// The WebGL context lost and given back (WEBGL_lose_context): the same picture
// of scene 2, curves, construction lines and caption; lost for good: after
// a while the page says so instead of "Running.".
async function testContextLoss({ browser, url }) {
    const { page } = await startWindowed(browser, url);
    await select(page, 2);
    const picture = (image) => image.raw.subarray(TOP * 800 * 3);  // below the readout
    const before = picture(await canvasPixels(page));
    const lost = () => page.evaluate(() => document.getElementById('canvas').getContext('webgl').isContextLost());
    await loseContext(page);
    await page.evaluate(() => window.loseContext.restoreContext());
    await waitFor('the restored context', async () => !await lost());
    await waitFor('the same picture after the restore', async () =>
        Buffer.compare(picture(await canvasPixels(page)), before) === 0);
    check(await statusLine(page) === 'Running.', 'status after the restore: ' + await statusLine(page));

    await loseContext(page);
    check(await lost(), 'the context not lost');
    check(await statusLine(page) === 'Running.', 'status right after the loss: ' + await statusLine(page));
    await waitFor('the message of a lasting loss', async () => /has not come back/.test(await statusLine(page)));
    check(await page.evaluate(() => !document.getElementById('restart').hidden), 'no Start again button');
}

// A context given back whose shaders no longer link (here their link status
// is made false) cannot draw: the page says the picture was lost as the
// context comes back, and the loss's timer, stopped then, is not waited for.
// The context is given back as soon as its loss has been dispatched, and the
// status line read just before the program's handler of the restore and just
// after it.
async function testFailedRestore({ browser, url }) {
    const { page } = await startWindowed(browser, url);
    await select(page, 2);
    const seen = await page.evaluate(() => new Promise((resolve) => {
        const canvas = document.getElementById('canvas'), gl = canvas.getContext('webgl');
        const status = () => document.getElementById('status').textContent;
        const parameter = gl.getProgramParameter;
        gl.getProgramParameter = (program, name) => name === gl.LINK_STATUS ? false : parameter.call(gl, program, name);
        let before = null;
        window.addEventListener('webglcontextrestored', () => { before = status(); }, { capture: true, once: true });
        canvas.addEventListener('webglcontextrestored', () => resolve({ before, after: status() }), { once: true });
        const lose = gl.getExtension('WEBGL_lose_context');
        canvas.addEventListener('webglcontextlost', () => setTimeout(() => lose.restoreContext(), 0), { once: true });
        lose.loseContext();
    }));
    check(seen.before === 'Running.', 'the loss was told before the context came back: ' + seen.before);
    check(/has not come back/.test(seen.after), 'status after the failed restore: ' + seen.after);
    check(await statusLine(page) === seen.after, 'status later: ' + await statusLine(page));
    check(await page.evaluate(() => !document.getElementById('restart').hidden), 'no Start again button');
}

// Name, test, Chromium's extra arguments. Each test has a browser of its own.
const TESTS = [
    ['No at start: the gallery, every scene key, keypad + and -', testScenes],
    ['H shows the help screen while held', testHelp],
    ['the packed font unpacks to the font file; without DecompressionStream the file itself is read', testFontPacked],
    ['F12 and Shift+F12 hand over a PNG and an SVG of scene 2 as downloads', testSave],
    ['F12 held for two seconds with repeats hands over one picture', testHeldF12],
    ['the pointer turns the view, over the canvas and locked', testPointer],
    ['keys the program reads lose their browser action, others keep it', testDefaultActions],
    ['a page hidden and shown again draws the whole canvas', testHiddenPage],
    ['a lost WebGL context restored draws the same picture; lost for good, the page says so', testContextLoss],
    ['a WebGL context given back that cannot be rebuilt: the page says the picture was lost', testFailedRestore],
    ['Esc ends the program, the page says so and starts it again', testEscAndRestart],
    ['Yes clicked at start: fullscreen, or the refusal and the question', testYesAtTheStart],
    ['Yes at start refused: the error, the question, No ends', testRefusedThenNo],
    ['Yes at start refused, then Yes: windowed; F1 to fullscreen and back', testRefusedThenYesAndF1],
    ['without WebGL the rendering context fails with its message', testNoWebGl, ['--disable-3d-apis']],
];

await runTests(TESTS, 'e2e');
