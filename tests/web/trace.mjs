// Trace mode in the page, in scene 7 (the epicycloid, which does not spin): T,
// by its key and by its button, makes the picture move; Space holds it still
// and Home and P move the paused point, without scrolling the page; T off gives
// back the start picture exactly; a link with trace=1 opens in trace mode.
// Each test has a browser of its own; every check waits for what it looks at,
// and every key or button is held until it has.
import {
    TestFailure, canvasPixels, check, openProgram, runTests, waitFor,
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

const TESTS = [
    ['T moves the picture, Space holds it, Home and P move it, no scrolling, T off gives it back', testKeys],
    ['the T button moves the picture and gives it back', testButtons],
    ['a link with trace=1 opens in trace mode; T off gives scene 7 back', testLink],
];

await runTests(TESTS, 'trace');
