// The page read rather than looked at: the overlay's words as the page's text
// on two phones (390 x 844 at scale 3, 320 x 568) and beside the picture on a
// wide screen, equal to the SVG's texts and at least 12 CSS px; the live
// region after a step and a save; a link opened in the open tab; the
// program's keys with a page button focused; a press and release in one event
// task; trace mode paused at its start for less motion; axe-core on the page
// in each mode. Every check waits for what it looks at, and every key is held
// until it has acted, but the instant press.
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';

import { BUILD, TestFailure, check, openProgram, runTests, waitFor, hold } from './browser.mjs';

const NPM_PREFIX = process.env.VENDRASSO_NPM_PREFIX || path.join(BUILD, 'npm');
const AXE = fs.readFileSync(createRequire(path.join(NPM_PREFIX, 'package.json')).resolve('axe-core/axe.min.js'), 'utf8');

const PHONES = [
    { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 },
    { width: 320, height: 568, isMobile: true, hasTouch: true, deviceScaleFactor: 2 },
];
const WIDE = { width: 1280, height: 800 };
const ELLIPSE = 'Ellipse - x = a.cos (t), y = b.sin (t)';
const HYPERBOLA = 'Hyperbola - x = a/cos(t), y = b.tg(t)';
const no = () => false;

// What the page says beside the picture.
const words = (page) => page.evaluate(() => ({
    caption: document.getElementById('caption').textContent,
    lines: [...document.querySelectorAll('#lines div')].map((line) => line.textContent),
    marked: [...document.querySelectorAll('#lines mark')].map((mark) => mark.textContent),
    news: document.getElementById('news').textContent,
    label: document.getElementById(document.getElementById('canvas').getAttribute('aria-labelledby')).textContent,
}));

async function open(browser, url, address = 'vendrasso.html', viewport = WIDE) {
    const run = await openProgram(browser, url, [no], address, viewport);
    const { page } = run;
    await waitFor('the running canvas', () => page.evaluate(() => !document.getElementById('canvas').hidden));
    await waitFor('the words of the first frame', async () => (await words(page)).caption !== 'Vendrasso');
    return run;
}

// The SVG's texts, unescaped, and the yellow one (the selected parameter).
function svgTexts(svg) {
    const texts = [], yellow = [];
    for (const [, fill, text] of svg.matchAll(/<text [^>]*fill="([^"]*)">([^<]*)<\/text>/g)) {
        const plain = text.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&amp;/g, '&');
        texts.push(plain);
        if (fill === 'rgb(255,255,0)') yellow.push(plain);
    }
    return { texts, yellow };
}

// Explore mode in scene 3 on a phone: the panel as page text below the
// picture, every line at least 12 px, equal to the SVG's texts, the selected
// line marked; a step and a save told to a screen reader.
async function testPhones({ browser, url }) {
    for (const phone of PHONES) {
        const what = `${phone.width} x ${phone.height}: `;
        const { page } = await open(browser, url, 'vendrasso.html#scene=3', phone);
        let now = await waitFor('the panel as text', async () => {
            const shown = await words(page);
            return shown.lines.includes('a = 3') ? shown : null;
        });
        check(now.caption === ELLIPSE && now.label === ELLIPSE, what + 'caption ' + JSON.stringify(now));
        check(JSON.stringify(now.marked) === '["a = 3"]', what + 'marked ' + JSON.stringify(now.marked));
        const layout = await page.evaluate(() => {
            const canvas = document.getElementById('canvas').getBoundingClientRect();
            const words = document.getElementById('words').getBoundingClientRect();
            const sizes = [...document.querySelectorAll('#words h2, #lines div, #lines mark')]
                .map((element) => parseFloat(getComputedStyle(element).fontSize));
            return { below: words.top >= canvas.bottom, right: words.right, smallest: Math.min(...sizes),
                     width: document.documentElement.scrollWidth };
        });
        check(layout.below && layout.right <= phone.width && layout.width <= phone.width,
              what + 'the words not below the picture: ' + JSON.stringify(layout));
        check(layout.smallest >= 12, what + 'text of ' + layout.smallest + ' px');

        now = await hold(page, 'Period', 'the step told', async () => {
            const shown = await words(page);
            return shown.news === 'a = 3.1' ? shown : null;
        });
        check(JSON.stringify(now.marked) === '["a = 3.1"]', what + 'marked after the step ' + JSON.stringify(now.marked));

        const folder = fs.mkdtempSync(path.join(BUILD, 'downloads-'));
        try {
            const client = await page.target().createCDPSession();
            await client.send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
            await page.keyboard.down('ShiftLeft');
            const svg = await hold(page, 'F12', 'the SVG', () =>
                fs.readdirSync(folder).find((name) => /^vendrasso-3-.*\.svg$/.test(name)));
            await page.keyboard.up('ShiftLeft');
            now = await waitFor('the save told', async () => {
                const shown = await words(page);
                return shown.news === 'Saved ' + svg ? shown : null;
            });
            const live = await page.$eval('#news', (element) => element.getAttribute('aria-live'));
            check(live === 'polite', what + 'the news region is ' + live);
            const drawn = svgTexts(fs.readFileSync(path.join(folder, svg), 'utf8'));
            const lines = now.lines.filter((line) => line !== 'Saved ' + svg);
            check(JSON.stringify([ELLIPSE, ...lines]) === JSON.stringify(drawn.texts),
                  what + 'page ' + JSON.stringify(lines) + ' SVG ' + JSON.stringify(drawn.texts));
            check(JSON.stringify(now.marked) === JSON.stringify(drawn.yellow), what + 'marked ' +
                  JSON.stringify(now.marked) + ', yellow in the SVG ' + JSON.stringify(drawn.yellow));
            await page.screenshot({ path: path.join(BUILD, `words-${phone.width}x${phone.height}.png`), fullPage: true });
        } finally {
            fs.rmSync(folder, { recursive: true, force: true });
        }
        await page.close();
    }
}

// On a wide screen the words stand beside the picture.
async function testWide({ browser, url }) {
    const { page } = await open(browser, url, 'vendrasso.html#scene=7&trace=1');
    await waitFor('the trace readout as text', async () => (await words(page)).lines.length === 2);
    const layout = await page.evaluate(() => {
        const canvas = document.getElementById('canvas').getBoundingClientRect();
        const words = document.getElementById('words').getBoundingClientRect();
        return { beside: words.left >= canvas.right && words.top < canvas.bottom };
    });
    check(layout.beside, 'the words not beside the picture: ' + JSON.stringify(layout));
    await page.screenshot({ path: path.join(BUILD, 'words-1280x800.png') });
}

// A new fragment in the open tab opens as a fresh load of it does; one without a scene changes nothing.
async function testFragment({ browser, url }) {
    const { page } = await open(browser, url);
    const cases = [
        ['scene=3&a=2&trace=1', ELLIPSE, (lines) => lines.includes('a = 2') && lines.length > 5, '#scene=3&a=2&trace=1'],
        ['scene=5', HYPERBOLA, (lines) => lines.some((line) => line.startsWith('a = ')) &&
            !lines.some((line) => line.startsWith('T ')), '#scene=5'],
        ['trace=1', HYPERBOLA, (lines) => lines.some((line) => line.startsWith('a = ')), '#trace=1'],
    ];
    for (const [fragment, caption, linesAre, address] of cases) {
        await page.evaluate((fragment) => { location.hash = fragment; }, fragment);
        await waitFor('the link ' + fragment, async () => {
            const shown = await words(page);
            return shown.caption === caption && linesAre(shown.lines) &&
                await page.evaluate(() => location.hash) === address;
        });
    }
}

// With a page button focused (by Tab), the program's keys act; Tab goes on
// to the next button, as a page's Tab does.
async function testFocusedButton({ browser, url }) {
    const run = await open(browser, url);
    const { page } = run;
    await page.keyboard.press('Tab');
    const first = await page.evaluate(() => document.activeElement.textContent);
    check(first === 'Up', 'Tab from the canvas reached ' + first);
    await page.keyboard.press('Tab');
    const second = await page.evaluate(() => document.activeElement.getAttribute('aria-label'));
    check(second === 'Down, fly backward', 'the second Tab reached ' + second);
    await hold(page, 'Digit3', 'scene 3 from a focused button', async () => (await words(page)).caption === ELLIPSE);
    await hold(page, 'KeyE', 'E from a focused button', async () => (await words(page)).marked.length === 1);
    const folder = fs.mkdtempSync(path.join(BUILD, 'downloads-'));
    try {
        const client = await page.target().createCDPSession();
        await client.send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
        await page.keyboard.down('ShiftLeft');
        await hold(page, 'F12', 'Shift+F12 from a focused button', () =>
            fs.readdirSync(folder).some((name) => name.endsWith('.svg')));
        await page.keyboard.up('ShiftLeft');
    } finally {
        fs.rmSync(folder, { recursive: true, force: true });
    }
    const focused = await page.evaluate(() => document.activeElement.getAttribute('aria-label'));
    check(focused === 'Down, fly backward', 'the focus moved to ' + focused);
    check(run.errors.length === 0, 'page errors: ' + run.errors.join('; '));
}

// A key's down and up in one task of the page, no frame between them: the
// scene key still holds its scene for a frame.
async function testInstantPress({ browser, url }) {
    const { page } = await open(browser, url);
    for (const [code, caption] of [['Digit5', HYPERBOLA], ['Digit3', ELLIPSE]]) {
        await page.evaluate((code) => {
            const target = document.activeElement;
            for (const type of ['keydown', 'keyup'])
                target.dispatchEvent(new KeyboardEvent(type, { code, bubbles: true, cancelable: true }));
        }, code);
        await waitFor('the scene of an instant ' + code, async () => (await words(page)).caption === caption);
    }
}

// Less motion asked for: a link's trace mode and T's start paused, Space starts it.
async function testReducedMotion({ browser, url }) {
    const run = await openProgram(browser, url, [no, no], 'vendrasso.html#scene=7&trace=1', WIDE);
    const { page } = run;
    await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
    await page.reload();
    await waitFor('the running canvas', () => page.evaluate(() => !document.getElementById('canvas').hidden));
    // Trace mode's lines: its keys, then the readout.
    const readout = async () => {
        const lines = (await words(page)).lines;
        return lines.length === 2 ? lines[1] : null;
    };
    const paused = async (what) => {
        const first = await waitFor(what, readout);
        for (let frames = 0; frames < 30; frames++)
            await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
        const still = await readout();
        check(still === first, `${what}: the readout went from "${first}" to "${still}"`);
        await hold(page, 'Space', what + ': Space starts it', async () => (await readout()) !== first);
    };
    await paused('the link\'s trace mode');
    await hold(page, 'KeyT', 'trace mode off', async () => (await words(page)).lines.length === 0);
    await page.keyboard.down('KeyT');
    await paused('T\'s trace mode');
    await page.keyboard.up('KeyT');
}

async function noViolations(page, what) {
    await page.addScriptTag({ content: AXE });
    const violations = await page.evaluate(async () => (await window.axe.run(document)).violations
        .map((violation) => violation.id + ': ' + violation.nodes.map((node) => node.target.join(' ')).join(', ')));
    check(violations.length === 0, what + ': ' + JSON.stringify(violations));
}

// axe-core on the page: the start question, explore mode (with a button
// pressed), a scene, trace mode, the ended page, on a wide screen and a phone.
async function testAxe({ browser, url }) {
    for (const viewport of [WIDE, PHONES[0]]) {
        const page = await browser.newPage();
        await page.setViewport(viewport);
        await page.goto(url + 'vendrasso.html#scene=2');
        await page.waitForSelector('#question:not([hidden])');
        await noViolations(page, 'the start question');
        await page.click('#no');
        await waitFor('the running canvas', () => page.evaluate(() => !document.getElementById('canvas').hidden));
        await waitFor('explore mode', async () => (await words(page)).marked.length === 1);
        await noViolations(page, 'explore mode');
        // A pressed button (Shift latched) and its contrast.
        const shift = 'button[aria-label="Shift, fly slowly"]';
        await page.click(shift);
        await waitFor('Shift latched', () => page.$eval(shift, (button) => button.getAttribute('aria-pressed') === 'true'));
        await noViolations(page, 'a pressed button');
        await page.click(shift);
        await waitFor('Shift let go', () => page.$eval(shift, (button) => button.getAttribute('aria-pressed') === 'false'));
        await hold(page, 'KeyE', 'explore mode off', async () => (await words(page)).lines.length === 0);
        await noViolations(page, 'the scene');
        await hold(page, 'KeyT', 'trace mode', async () => (await words(page)).lines.length === 2);
        await noViolations(page, 'trace mode');
        await hold(page, 'Escape', 'the end', () => page.evaluate(() => !document.getElementById('restart').hidden));
        const status = await page.$eval('#status', (element) => element.textContent);
        check(status === 'Vendrasso has ended.', 'status ' + status);
        await noViolations(page, 'the ended page');
        await page.close();
    }
}

const TESTS = [
    ['phones: the panel as text of 12 px or more, equal to the SVG\'s, a step and a save told', testPhones],
    ['a wide screen: the words beside the picture', testWide],
    ['a new fragment in the open tab opens its scene and values', testFragment],
    ['the program\'s keys with a page button focused; Tab still moves on', testFocusedButton],
    ['a press and release in one event task still selects the scene', testInstantPress],
    ['less motion: trace mode starts paused, Space starts it', testReducedMotion],
    ['axe-core: no violation in any mode, wide and on a phone', testAxe],
];

await runTests(TESTS, 'words');
