// Explore mode in the page: the keys and the wheel change the values and the
// page's address follows them (history.replaceState); Backspace and E off
// give back the start pictures exactly; opening that address shows the same
// picture and its saves carry the values; hostile fragments leave the values
// at their start, throw nothing and write nothing into the page; a value that
// rounds to 0 opens as 0 and is written back as 0; the typed curve's equation
// goes through the address both ways. Each test has a browser of
// its own; every check waits for what it looks at, and every key is held until it has.
import fs from 'node:fs';
import path from 'node:path';

import {
    BUILD, TestFailure, canvasPixels, check, openProgram, runTests, waitFor, hold,
} from './browser.mjs';

const START = 'question: Start FullScreen?\n\nWould You Like To Run In Fullscreen Mode?';
const no = () => false;

// The canvas below the readout row and above the save message's rows.
async function sceneRows(page) {
    const image = await canvasPixels(page);
    return image.raw.subarray(16 * 800 * 3, 560 * 800 * 3);
}

// Opens address windowed and waits for the canvas and a steady picture.
async function open(browser, url, address) {
    const run = await openProgram(browser, url, [no], address);
    const { page } = run;
    await waitFor('the running canvas', () => page.evaluate(() => {
        const canvas = document.getElementById('canvas');
        return !canvas.hidden && document.activeElement === canvas;
    }));
    let last = null;
    const rows = await waitFor('a steady picture', async () => {
        const now = await sceneRows(page);
        const steady = last && Buffer.compare(now, last) === 0;
        last = now;
        return steady ? now : null;
    });
    check(run.dialogs.length === 1 && run.dialogs[0] === START, 'dialogs: ' + JSON.stringify(run.dialogs));
    return { run, page, rows };
}

const hash = (page) => page.evaluate(() => location.hash);

// a after steps of 0.1 from 3: the grid point 3 + k/10, written as its decimal
// (the shortest that reads back as the float nearest it).
function stepped(steps) {
    const tenths = 30 + steps.reduce((sum, sign) => sum + sign, 0);
    return String(tenths / 10);
}

// The tEXt chunks of a PNG file as { keyword: text }.
function pngTexts(png) {
    const texts = {};
    for (let at = 8; at + 12 <= png.length;) {
        const length = png.readUInt32BE(at);
        if (png.toString('latin1', at + 4, at + 8) === 'tEXt') {
            const body = png.toString('latin1', at + 8, at + 8 + length);
            const zero = body.indexOf('\0');
            texts[body.slice(0, zero)] = body.slice(zero + 1);
        }
        at += 12 + length;
    }
    return texts;
}

async function testRoundTrip({ browser, url }) {
    const { page, rows: gallery } = await open(browser, url, 'vendrasso.html');
    const history = await page.evaluate(() => window.history.length);
    await hold(page, 'Digit3', 'scene 3 drawn', async () => Buffer.compare(await sceneRows(page), gallery) !== 0);
    let last = null;
    const start = await waitFor('scene 3', async () => {
        const now = await sceneRows(page);
        const steady = last && Buffer.compare(now, last) === 0;
        last = now;
        return steady ? now : null;
    });
    await hold(page, 'KeyE', 'the address of explore mode', async () => (await hash(page)) === '#scene=3');
    const panel = await waitFor('the panel', async () => {
        const now = await sceneRows(page);
        return Buffer.compare(now, start) !== 0 ? now : null;
    });
    await hold(page, 'Period', 'a in the address', async () => (await hash(page)) === '#scene=3&a=' + stepped([1]));
    // The wheel over the canvas: two notches up, one down, each waited for in
    // the address (the browser may merge wheel events that come close
    // together); the page itself does not scroll.
    const box = await (await page.$('#canvas')).boundingBox();
    await page.mouse.move(box.x + 400, box.y + 300);
    for (const steps of [[1, 1], [1, 1, 1], [1, 1, 1, -1]]) {
        await page.mouse.wheel({ deltaY: -100 * steps[steps.length - 1] });
        await waitFor('the wheel in the address', async () => (await hash(page)) === '#scene=3&a=' + stepped(steps))
            .catch(async (error) => {
                throw new TestFailure(error.message + ': ' + await hash(page));
            });
    }
    check(await page.evaluate(() => window.scrollY) === 0, 'the page scrolled');
    check(await page.evaluate(() => window.history.length) === history, 'the steps went into the history');
    const address = 'vendrasso.html' + await hash(page);
    const edited = await waitFor('the edited picture', async () => {
        const now = await sceneRows(page);
        return Buffer.compare(now, panel) !== 0 ? now : null;
    });
    await hold(page, 'Backspace', 'Backspace: the start values',
               async () => Buffer.compare(await sceneRows(page), panel) === 0);
    await waitFor('the address without values', async () => (await hash(page)) === '#scene=3');

    // The address opens the same picture; its saves carry the values; E off gives the start picture.
    const second = await open(browser, url, address);
    await waitFor('the same picture from the address', async () =>
        Buffer.compare(await sceneRows(second.page), edited) === 0);
    check(second.run.errors.length === 0, 'page errors: ' + JSON.stringify(second.run.errors));
    const folder = fs.mkdtempSync(path.join(BUILD, 'downloads-'));
    try {
        const client = await second.page.target().createCDPSession();
        await client.send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
        // F12 saves once per press: held until the file has arrived.
        const save = (pattern) => hold(second.page, 'F12', 'a download ' + pattern, () => {
            const names = fs.readdirSync(folder).filter((name) => pattern.test(name));
            return names.length === 1 ? names[0] : null;
        });
        const png = await save(/^vendrasso-3-\d{8}-\d{6}\.png$/);
        const texts = pngTexts(fs.readFileSync(path.join(folder, png)));
        check(texts.Scene === '3' && texts.a === stepped([1, 1, 1, -1]) && texts.b === '1' && texts.n === '50',
              'PNG texts ' + JSON.stringify(texts));
        await second.page.keyboard.down('ShiftLeft');
        const svg = await save(/^vendrasso-3-\d{8}-\d{6}(-\d+)?\.svg$/);
        await second.page.keyboard.up('ShiftLeft');
        const text = fs.readFileSync(path.join(folder, svg), 'utf8');
        check(text.includes(`<desc>scene 3; a = ${stepped([1, 1, 1, -1])}; b = 1; n = 50</desc>`), 'SVG desc');
    } finally {
        fs.rmSync(folder, { recursive: true, force: true });
    }
    await hold(second.page, 'KeyE', 'the address without explore mode', async () => (await hash(second.page)) === '');
    // Above the save message's rows the picture is scene 3's own again.
    await waitFor('E off: the start picture', async () => Buffer.compare(await sceneRows(second.page), start) === 0);
}

async function testHostileFragments({ browser, url }) {
    const reference = await open(browser, url, 'vendrasso.html#scene=3');
    const plain = await open(browser, url, 'vendrasso.html');
    // The page as the plain link to scene 3, or no link, leaves it, the words beside the picture included.
    const count = (page) => page.evaluate(() => document.getElementsByTagName('*').length);
    const referenceElements = await count(reference.page), plainElements = await count(plain.page);
    const cases = [
        ['#scene=3&a=NaN', reference.rows, '#scene=3'],
        ['#scene=3&a=1e309', reference.rows, '#scene=3'],
        ['#scene=3&a=-1e309&b=inf', reference.rows, '#scene=3'],
        ['#scene=3&zz=2&A=1&a', reference.rows, '#scene=3'],
        ['#scene=3&a=<script>alert(1)</script>', reference.rows, '#scene=3'],
        ['#scene=3&a="><img src=x onerror=alert(1)>', reference.rows, '#scene=3'],
        ['#scene=3&a=' + '9'.repeat(10000), plain.rows, null],
        ['#<svg onload=alert(1)>', plain.rows, null],
    ];
    for (const [fragment, picture, address] of cases) {
        const { run, page } = await open(browser, url, 'vendrasso.html' + fragment);
        const what = fragment.slice(0, 40);
        await waitFor('the start picture for ' + what, async () =>
            Buffer.compare(await sceneRows(page), picture) === 0);
        if (address !== null) check(await hash(page) === address, what + ': address ' + await hash(page));
        check(run.errors.length === 0, what + ': page errors ' + JSON.stringify(run.errors));
        check(run.dialogs.length === 1, what + ': dialogs ' + JSON.stringify(run.dialogs));
        const now = await page.evaluate(() => document.getElementsByTagName('*').length);
        const elements = picture === reference.rows ? referenceElements : plainElements;
        check(now === elements, `${what}: ${now} elements in the page, ${elements} before`);
        await page.close();
    }
}

// A link's value that rounds to 0 is +0: the address is written back as
// "t_to=0" (never "-0", which reads back as +0 and is not what the keys make)
// and the picture is that of t to = 0.
async function testRoundedToZero({ browser, url }) {
    const reference = await open(browser, url, 'vendrasso.html#scene=8&t_to=0');
    check(await hash(reference.page) === '#scene=8&t_to=0', 'the reference address ' + await hash(reference.page));
    for (const fragment of ['#scene=8&t_to=-1e-50', '#scene=8&t_to=-0']) {
        const { run, page } = await open(browser, url, 'vendrasso.html' + fragment);
        await waitFor(fragment + ': the picture of t to = 0', async () =>
            Buffer.compare(await sceneRows(page), reference.rows) === 0);
        await waitFor(fragment + ': the address with t_to=0', async () => (await hash(page)) === '#scene=8&t_to=0')
            .catch(async (error) => {
                throw new TestFailure(error.message + ': ' + await hash(page));
            });
        check(run.errors.length === 0, fragment + ': page errors ' + JSON.stringify(run.errors));
        await page.close();
    }
}

// Scene 13's address carries the typed equation: a link with one opens it
// and keeps it in the address; one whose equation cannot be read or does not
// compile opens the first example (the picture and the address of a link
// without an equation), throws nothing and writes nothing into the page.
async function testTypedCurveLink({ browser, url }) {
    const shared = '#scene=13&curve=r%3D1%2Bcos(t)&n=500';
    const opened = await open(browser, url, 'vendrasso.html' + shared);
    await waitFor('the equation in the address', async () => (await hash(opened.page)) === shared)
        .catch(async (error) => {
            throw new TestFailure(error.message + ': ' + await hash(opened.page));
        });
    check(opened.run.errors.length === 0, 'page errors ' + JSON.stringify(opened.run.errors));
    const reference = await open(browser, url, 'vendrasso.html#scene=13');
    const first = await hash(reference.page);
    check(first.startsWith('#scene=13&curve='), 'the first example in the address: ' + first);
    const elements = await reference.page.evaluate(() => document.getElementsByTagName('*').length);
    for (const fragment of ['#scene=13&curve=y%3D2*sinn(x)', '#scene=13&curve=y%3D%E9', '#scene=13&curve=y%3Dx%2',
        '#scene=13&curve=' + 'x'.repeat(300), '#scene=13&curve=<script>alert(1)</script>']) {
        const { run, page } = await open(browser, url, 'vendrasso.html' + fragment);
        const what = fragment.slice(0, 40);
        await waitFor(what + ': the first example', async () =>
            Buffer.compare(await sceneRows(page), reference.rows) === 0);
        check(await hash(page) === first, what + ': address ' + await hash(page));
        check(run.errors.length === 0, what + ': page errors ' + JSON.stringify(run.errors));
        const now = await page.evaluate(() => document.getElementsByTagName('*').length);
        check(now === elements, `${what}: ${now} elements in the page, ${elements} before`);
        await page.close();
    }
}

const TESTS = [
    ['keys and wheel change the picture, Backspace and E off give it back, the address opens it, saves carry it', testRoundTrip],
    ['hostile fragments: start values, nothing thrown, nothing written into the page', testHostileFragments],
    ['a value that rounds to 0 opens as 0 and is written back as 0', testRoundedToZero],
    ['a link carries the typed equation; one that does not compile opens the first example', testTypedCurveLink],
];

await runTests(TESTS, 'explore');
