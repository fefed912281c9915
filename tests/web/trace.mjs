// Trace mode in the page, in scene 7 (the epicycloid, which does not spin): T,
// by its key and by its button, makes the picture move; Space holds it still
// and Home and P move the paused point, without scrolling the page; T off gives
// back the start picture exactly; a link with trace=1 opens in trace mode.
// M, paused at the start of the way, hands over one animated PNG that
// Chromium's own decoder plays as the period. Each test has a browser of its
// own; every check waits for what it looks at, and every key or button is held
// until it has.
import fs from 'node:fs';
import path from 'node:path';
import {
    BUILD, TestFailure, canvasPixels, check, loadGlyphs, openProgram, readText, runTests, waitFor,
} from './browser.mjs';

const no = () => false;
// The point stays at the end of its way for half a second: a picture still
// for less than that may be that stay, not the pause.
const STILL_MS = 1500;

// The canvas below the readout row and above the rows of the trace readout and the save message.
async function sceneRows(page) {
    const image = await canvasPixels(page);
    return image.raw.subarray(16 * 800 * 3, 560 * 800 * 3);
}

const same = (a, b) => Buffer.compare(a, b) === 0;

// Waits for count animation frames of the page: the program draws one frame in each.
const frames = (page, count) => page.evaluate((count) => new Promise((resolve) => {
    const next = () => (--count <= 0 ? resolve() : requestAnimationFrame(next));
    requestAnimationFrame(next);
}), count);

// The first picture for which predicate holds.
const picture = (page, what, predicate) => waitFor(what, async () => {
    const rows = await sceneRows(page);
    return predicate(rows) ? rows : null;
});

// Two pictures in a row alike: what a key did has arrived.
async function steady(page, what) {
    let last = null;
    return picture(page, what, (rows) => {
        const alike = last && same(rows, last);
        last = rows;
        return alike;
    });
}

// rows again in every picture for STILL_MS and over several frames.
async function still(page, rows) {
    const since = Date.now();
    for (let pictures = 0; Date.now() - since < STILL_MS || pictures < 3; pictures++) {
        await frames(page, 2);
        if (!same(await sceneRows(page), rows)) return false;
    }
    return true;
}

// Holds press() until the picture satisfies predicate; returns that picture.
// Puppeteer's keys do not repeat, so a key held that long is one press.
async function holding(page, press, release, what, predicate) {
    await press();
    try {
        return await picture(page, what, predicate);
    } finally {
        await release();
    }
}
const key = (page, code, what, predicate) =>
    holding(page, () => page.keyboard.down(code), () => page.keyboard.up(code), what, predicate);

// The pointer held down on a key button and lifted again.
async function buttonHold(page, label) {
    const found = await page.evaluateHandle((label) =>
        [...document.querySelectorAll('#keys button')].find((element) => element.textContent === label), label);
    const element = found.asElement();
    if (!element) throw new TestFailure('no button ' + label);
    await element.evaluate((node) => node.scrollIntoView({ block: 'center' }));
    const box = await element.boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    return [() => page.mouse.down(), () => page.mouse.up()];
}
const button = async (page, label, what, predicate) =>
    holding(page, ...await buttonHold(page, label), what, predicate);

// Holds press() until a picture stays still past the stay at the end of the way.
async function holdUntilStill(page, press, release, what) {
    let last = null;
    await press();
    try {
        return await waitFor(what, async () => {
            const rows = await sceneRows(page);
            const settled = last && same(rows, last) && await still(page, rows);
            last = rows;
            return settled ? rows : null;
        }, 30000);
    } finally {
        await release();
    }
}

const hash = (page) => page.evaluate(() => location.hash);

// The page windowed with the canvas running and its keys enabled.
async function open(browser, url, address = 'vendrasso.html') {
    const run = await openProgram(browser, url, [no], address);
    const { page } = run;
    await waitFor('the running canvas with its keys', () => page.evaluate(() => {
        const canvas = document.getElementById('canvas');
        return !canvas.hidden && document.activeElement === canvas &&
            [...document.querySelectorAll('#keys button')].every((element) => !element.disabled);
    }));
    return run;
}

// Scene 7's start picture, reached from the gallery with its key.
async function sceneSeven(page) {
    const gallery = await steady(page, 'the gallery');
    await key(page, 'Digit7', 'scene 7 drawn', (rows) => !same(rows, gallery));
    return steady(page, 'scene 7');
}

async function testKeys({ browser, url }) {
    const { page, errors } = await open(browser, url);
    const start = await sceneSeven(page);
    const first = await key(page, 'KeyT', 'T: the trace', (rows) => !same(rows, start));
    await picture(page, 'the traced point moving', (rows) => !same(rows, start) && !same(rows, first));
    check(await page.evaluate(() => document.documentElement.scrollHeight > window.innerHeight),
          'the page does not scroll at all: the scrolling checks would prove nothing');

    const held = await holdUntilStill(page, () => page.keyboard.down('Space'), () => page.keyboard.up('Space'),
                                      'Space: the trace paused');
    check(await still(page, held), 'the paused trace moved after Space was released');
    const home = await key(page, 'Home', 'Home: the start of the way', (rows) => !same(rows, held));
    check(await still(page, home), 'the paused trace moved after Home');
    await key(page, 'KeyP', 'P: one step forward', (rows) => !same(rows, home));
    check(await page.evaluate(() => window.scrollY) === 0, 'Space or Home scrolled the page');

    await key(page, 'KeyT', 'T off: the start picture', (rows) => same(rows, start));
    check(errors.length === 0, 'page errors: ' + JSON.stringify(errors));
}

async function testButtons({ browser, url }) {
    const { page } = await open(browser, url);
    const start = await sceneSeven(page);
    const first = await button(page, 'T', 'the T button: the trace', (rows) => !same(rows, start));
    await picture(page, 'the traced point moving', (rows) => !same(rows, start) && !same(rows, first));
    const held = await holdUntilStill(page, ...await buttonHold(page, 'Space'), 'the Space button: paused');
    check(await still(page, held), 'the paused trace moved after the Space button was lifted');
    check(await page.evaluate(() => document.activeElement === document.getElementById('canvas')),
          'a trace button took the keyboard focus from the canvas');
    await button(page, 'T', 'the T button off: the start picture', (rows) => same(rows, start));
}

async function testLink({ browser, url }) {
    const plain = await open(browser, url);
    const start = await sceneSeven(plain.page);
    const { page, errors } = await open(browser, url, 'vendrasso.html#scene=7&trace=1');
    const first = await picture(page, 'the link: a traced picture', (rows) => !same(rows, start));
    await picture(page, 'the link: the point moving', (rows) => !same(rows, start) && !same(rows, first));
    await waitFor('the address of trace mode', async () => (await hash(page)) === '#scene=7&trace=1')
        .catch(async (error) => {
            throw new TestFailure(error.message + ': ' + await hash(page));
        });
    await key(page, 'KeyT', 'T off: scene 7 as its key shows it', (rows) => same(rows, start));
    await waitFor('the address without trace mode', async () => (await hash(page)) === '');
    check(errors.length === 0, 'page errors: ' + JSON.stringify(errors));
}

// Every message the save message row (row 36) shows, one entry per change, as
// RGB rows of 800 x 16: read from the drawing buffer in each animation frame
// just after the program has drawn in it.
const recordMessages = (page) => page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const copy = document.createElement('canvas');
    copy.width = 800;
    copy.height = 16;
    const context = copy.getContext('2d', { willReadFrequently: true });
    window.messageRows = [];
    let last = null;
    const record = () => {
        context.drawImage(canvas, 0, 576, 800, 16, 0, 0, 800, 16);
        const row = context.getImageData(0, 0, 800, 16).data;
        if (!last || row.some((value, i) => value !== last[i])) {
            window.messageRows.push(row);
            last = row;
        }
        requestAnimationFrame(record);
    };
    requestAnimationFrame(record);
});

async function shownMessages(page, glyphs) {
    const rows = await page.evaluate(() => window.messageRows.map((row) => {
        let text = '';
        for (let p = 0; p < row.length; p += 4) text += String.fromCharCode(row[p], row[p + 1], row[p + 2]);
        return btoa(text);
    }));
    return rows.map((row) => readText({ width: 800, height: 16, raw: Buffer.from(row, 'base64') }, glyphs, 0, 0, 60)
        .trimEnd()).filter((text) => text !== '');
}

// The file decoded by Chromium's own image decoder in the page: its track's
// counts, each frame's duration and size, which frames have a lit pixel in the
// frame-rate readout's cells (66 x 16 at the top left), whether the last
// held frames are one picture, and frame 0 as RGB.
const decodeInPage = (page, address, held) => page.evaluate(async ({ address, held }) => {
    const data = await (await fetch(address)).arrayBuffer();
    const decoder = new ImageDecoder({ data, type: 'image/png' });
    await decoder.completed;
    await decoder.tracks.ready;
    const track = decoder.tracks.selectedTrack;
    const canvas = new OffscreenCanvas(800, 600);
    const context = canvas.getContext('2d', { willReadFrequently: true });
    const result = { frameCount: track.frameCount, repetitionCount: String(track.repetitionCount), animated: track.animated,
                     durations: [], sizes: [], litReadout: [], heldAlike: true };
    let first = null, previous = null;
    for (let index = 0; index < track.frameCount; index++) {
        const { image } = await decoder.decode({ frameIndex: index });
        result.durations.push(image.duration);
        result.sizes.push(image.displayWidth + ' x ' + image.displayHeight);
        context.clearRect(0, 0, 800, 600);
        context.drawImage(image, 0, 0);
        image.close();
        const pixels = context.getImageData(0, 0, 800, 600).data;
        let lit = false;
        for (let y = 0; y < 16 && !lit; y++)
            for (let x = 0; x < 66; x++) {
                const i = (y * 800 + x) * 4;
                if (pixels[i] || pixels[i + 1] || pixels[i + 2]) lit = true;
            }
        if (lit) result.litReadout.push(index);
        if (index > track.frameCount - held && pixels.some((value, i) => value !== previous[i])) result.heldAlike = false;
        if (index === 0) first = pixels;
        previous = pixels;
    }
    result.lastDiffersFromFirst = previous.some((value, i) => value !== first[i]);
    let text = '';
    for (let p = 0; p < first.length; p += 4) text += String.fromCharCode(first[p], first[p + 1], first[p + 2]);
    result.first = btoa(text);
    decoder.close();
    return result;
}, { address, held });

// Scene 7 paused at the start of the way, then M held until its file has
// arrived: the row counts the frames up and names the file; Chromium's decoder
// gives frames of 1/25 s that last what the live trace does, the period of
// 6 s and the half second it holds the whole curve, looping for ever, the first the
// canvas as it showed the start below the readout's row, the readout's cells
// black in every frame. Shift+F12 afterwards: its SVG is the only other file.
// The live trace's period and hold, and the file's rate: the fourth rolling
// circle spins (2.2 + 0.22) / 0.22 = 11 times in its one closing turn, 3960
// degrees, which 132 frames of 30 degrees over the 6 s keep: 22 a second,
// and the fewest of whole milliseconds above it, 25.
const Period = 6, Hold = 0.5, Rate = 25;
const Frames = Period * Rate + Math.round(Hold * Rate), HeldFrames = Math.round(Hold * Rate);

async function testAnimation({ browser, url }) {
    const { page, errors } = await open(browser, url);
    const folder = fs.mkdtempSync(path.join(BUILD, 'downloads-'));
    try {
        const client = await page.target().createCDPSession();
        await client.send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
        const glyphs = loadGlyphs();
        const start = await sceneSeven(page);
        await key(page, 'KeyT', 'T: the trace', (rows) => !same(rows, start));
        await holdUntilStill(page, () => page.keyboard.down('Space'), () => page.keyboard.up('Space'),
                             'Space: the trace paused');
        // Home held over three of the program's frames from its key-down on:
        // the paused point may already be at the start, so no change to wait for.
        await page.evaluate(() => {
            window.homeDowns = 0;
            document.addEventListener('keydown', (event) => {
                if (event.code === 'Home') window.homeDowns++;
            }, true);
        });
        await page.keyboard.down('Home');
        try {
            await waitFor('the key-down of Home', () => page.evaluate(() => window.homeDowns > 0));
            await frames(page, 3);
        } finally {
            await page.keyboard.up('Home');
        }
        const atStart = await steady(page, 'Home: the start of the way');
        check(await still(page, atStart), 'the paused trace moved after Home');
        check(!same(atStart, start), 'the start of the way shows the whole curve');
        const shown = await canvasPixels(page);

        await recordMessages(page);
        const files = () => fs.readdirSync(folder).sort();
        const arrived = (pattern, what) => waitFor(what, () => files().find((name) => pattern.test(name)), 120000);
        await page.keyboard.down('KeyM');
        let animation;
        try {
            animation = await arrived(/^vendrasso-7-\d{8}-\d{6}\.png$/, 'the animated PNG');
        } finally {
            await page.keyboard.up('KeyM');
        }
        await waitFor('"Saved ' + animation + '"',
                      async () => (await shownMessages(page, glyphs)).includes('Saved ' + animation), 30000);
        await page.keyboard.down('ShiftLeft');
        await page.keyboard.down('F12');
        let svg;
        try {
            svg = await arrived(/^vendrasso-7-\d{8}-\d{6}(-\d+)?\.svg$/, 'the SVG after the animation');
        } finally {
            await page.keyboard.up('F12');
            await page.keyboard.up('ShiftLeft');
        }
        await waitFor('"Saved ' + svg + '"', async () => (await shownMessages(page, glyphs)).includes('Saved ' + svg), 30000);
        check(JSON.stringify(files()) === JSON.stringify([animation, svg].sort()), 'files: ' + JSON.stringify(files()));
        // The frame of the press already draws frame 0 of the file, and each frame after it one more.
        const expected = [...Array.from({ length: Frames - 1 }, (_, k) => `Saving animation ${k + 1} of ${Frames}`),
                          'Saved ' + animation, 'Saved ' + svg];
        const messages = await shownMessages(page, glyphs);
        check(JSON.stringify(messages) === JSON.stringify(expected), 'messages: ' + JSON.stringify(messages));

        const decoded = await decodeInPage(page, path.basename(folder) + '/' + animation, HeldFrames);
        check(decoded.frameCount === Frames && decoded.animated, `frames: ${decoded.frameCount}, animated ${decoded.animated}`);
        check(decoded.repetitionCount === 'Infinity', 'repetitions: ' + decoded.repetitionCount);
        check(decoded.durations.every((duration) => Math.abs(duration - 1e6 / Rate) <= 1), 'durations (us): ' + decoded.durations);
        check(decoded.sizes.every((size) => size === '800 x 600'), 'sizes: ' + [...new Set(decoded.sizes)]);
        check(decoded.litReadout.length === 0, 'frames lit in the readout\'s cells: ' + decoded.litReadout);
        check(decoded.heldAlike && decoded.lastDiffersFromFirst,
              'the hold\'s frames are not one picture of the whole curve');
        const first = Buffer.from(decoded.first, 'base64');
        check(same(first.subarray(16 * 800 * 3, 576 * 800 * 3), shown.raw.subarray(16 * 800 * 3, 576 * 800 * 3)),
              'frame 0 differs from the canvas at the start of the way');
        const readoutRows = (raw, from, to) => Buffer.concat(Array.from({ length: 16 }, (_, y) =>
            raw.subarray((y * 800 + from) * 3, (y * 800 + to) * 3)));
        check(readoutRows(shown.raw, 0, 66).some((value) => value !== 0), 'the canvas shows no frame-rate readout');
        check(same(readoutRows(first, 66, 800), readoutRows(shown.raw, 66, 800)),
              'frame 0 differs from the canvas beside the readout');
        check(errors.length === 0, 'page errors: ' + JSON.stringify(errors));
    } finally {
        fs.rmSync(folder, { recursive: true, force: true });
    }
}

const TESTS = [
    ['T moves the picture, Space holds it, Home and P move it, no scrolling, T off gives it back', testKeys],
    ['the T button moves the picture and gives it back', testButtons],
    ['a link with trace=1 opens in trace mode; T off gives scene 7 back', testLink],
    ['M hands over the period as an animated PNG that Chromium plays', testAnimation],
];

await runTests(TESTS, 'trace');
