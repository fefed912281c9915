// The page without a keyboard: a phone-sized viewport with touch (390 x 844),
// driven by taps and drags on the key buttons and the canvas, and the buttons
// with a mouse and from the keyboard on the desktop page. Pictures are read
// from the canvas's 800 x 600 drawing buffer, whatever size it is shown at,
// and compared with the Linux program's pictures. Prints "N passed, N
// failed"; non-zero exit on a failure.
import fs from 'node:fs';
import path from 'node:path';
import {
    BUILD, TestFailure, bufferPixels, check, decodePng, differenceFromLinux, loadGlyphs, openProgram, pixel,
    readText, runTests, sleep, statusLine, waitFor,
} from './browser.mjs';

const PHONE = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
// The start camera's focal length in drawing-buffer pixels (45 degree field of view).
const FOCAL = 300 / Math.tan(22.5 * Math.PI / 180);
const blue = (r, g, b) => b > 150 && r < 90 && g < 90;

// Waits until the drawing buffer shows the scene as the Linux program draws it.
async function showsScene(page, scene) {
    let last = null;
    try {
        await waitFor(`scene ${scene}`, async () => {
            last = differenceFromLinux(await bufferPixels(page), scene);
            return last.differing <= last.allowed;
        });
    } catch (error) {
        if (error instanceof TestFailure && last)
            throw new TestFailure(`scene ${scene}: ${last.differing} of ${last.lit} lit pixels differ from ` +
                                  `the Linux picture (at most ${last.allowed})`);
        throw error;
    }
}

async function start(browser, url, viewport = PHONE) {
    const run = await openProgram(browser, url, [() => false], 'vendrasso.html', viewport);
    const { page } = run;
    await waitFor('the running canvas with its keys', () => page.evaluate(() => {
        const canvas = document.getElementById('canvas');
        return !canvas.hidden && document.activeElement === canvas &&
            [...document.querySelectorAll('#keys button')].every((button) => !button.disabled);
    }));
    await showsScene(page, 0);
    return run;
}

// A button by its label, a scene's by its key ("2" for "2 circle").
const labelled = (text, label) => text === label || text.startsWith(label + ' ');

async function keyButton(page, label) {
    const buttons = await page.$$('#keys button');
    for (const button of buttons)
        if (labelled(await button.evaluate((element) => element.textContent), label)) return button;
    throw new TestFailure('no button ' + label);
}

// The middle of a key button, scrolled into sight below the picture first.
async function centreOf(page, label) {
    const button = await keyButton(page, label);
    await button.evaluate((element) => element.scrollIntoView({ block: 'center' }));
    const box = await button.boundingBox();
    return [box.x + box.width / 2, box.y + box.height / 2];
}

async function tap(page, label) {
    await page.touchscreen.tap(...await centreOf(page, label));
}

// Waits for count animation frames of the page: the program draws one frame in
// each, so this is what a still finger or a held button is given to act in,
// however slowly the machine runs.
const frames = (page, count) => page.evaluate((count) => new Promise((resolve) => {
    const next = () => (--count <= 0 ? resolve() : requestAnimationFrame(next));
    requestAnimationFrame(next);
}), count);

async function canvasHasFocus(page) {
    return page.evaluate(() => document.activeElement === document.getElementById('canvas'));
}

// Centre and radius in buffer pixels of scene 2's circle, from its blue diameters.
async function circle(page) {
    const image = await bufferPixels(page);
    let minX = 800, maxX = -1, minY = 600, maxY = -1;
    for (let y = 17; y < 600; y++)
        for (let x = 0; x < 800; x++)
            if (blue(...pixel(image, x, y)))
                [minX, maxX, minY, maxY] = [Math.min(minX, x), Math.max(maxX, x), Math.min(minY, y), Math.max(maxY, y)];
    check(maxX >= 0, 'no blue diameters in the drawing buffer');
    return { cx: (minX + maxX) / 2, cy: (minY + maxY) / 2, radius: (maxX - minX) / 2 };
}

async function circleAt(page, what, cx, cy) {
    let last = null;
    try {
        await waitFor(what, async () => {
            last = await circle(page);
            return Math.abs(last.cx - cx) <= 4 && Math.abs(last.cy - cy) <= 4;
        });
    } catch (error) {
        if (error instanceof TestFailure && last)
            throw new TestFailure(`${what}: the circle is at (${last.cx}, ${last.cy}), expected (${cx}, ${cy})`);
        throw error;
    }
    return last;
}

async function testFits({ browser, url }) {
    const run = await start(browser, url);
    const { page } = run;
    const layout = await page.evaluate(() => {
        const canvas = document.getElementById('canvas');
        const rect = canvas.getBoundingClientRect();
        return {
            canvas: { left: rect.left, right: rect.right, width: rect.width, height: rect.height, bottom: rect.bottom,
                      buffer: [canvas.width, canvas.height] },
            pageWidth: document.documentElement.scrollWidth,
            // Only the canvas keeps the browser from scrolling and zooming under a finger.
            touchAction: [canvas, document.body, document.querySelector('#keys button')].map((element) =>
                getComputedStyle(element).touchAction).join(' '),
            buttons: [...document.querySelectorAll('#keys button')].map((button) => {
                const box = button.getBoundingClientRect();
                return { label: button.textContent, top: box.top, right: box.right, width: box.width,
                         height: box.height };
            }),
        };
    });
    const { canvas, buttons } = layout;
    check(canvas.left >= 0 && canvas.right <= 390 && canvas.width >= 360, 'canvas ' + JSON.stringify(canvas));
    check(Math.abs(canvas.height - canvas.width * 3 / 4) < 1, 'canvas not 4:3: ' + JSON.stringify(canvas));
    check(canvas.buffer.join('x') === '800x600', 'drawing buffer ' + canvas.buffer.join(' x '));
    check(layout.pageWidth <= 390, `the page is ${layout.pageWidth} px wide`);
    check(layout.touchAction === 'none auto manipulation', 'touch-action of canvas, page, button: ' + layout.touchAction);
    check(buttons.length >= 27, `${buttons.length} key buttons`);
    for (const button of buttons) {
        check(button.top >= canvas.bottom && button.right <= 390, 'button beside the canvas: ' + JSON.stringify(button));
        check(button.width >= 44 && button.height >= 44, 'button too small for a finger: ' + JSON.stringify(button));
    }
    // Scenes by their buttons, drawn as on Linux; the keyboard focus stays on the canvas.
    for (const [label, scene] of [['2', 2], ['9', 9], ['A', 0]]) {
        await tap(page, label);
        await showsScene(page, scene);
        check(await canvasHasFocus(page), `the canvas lost the focus to button ${label}`);
    }
    // The phone turned on its side: the whole picture in sight, the keys beside it.
    await page.setViewport({ ...PHONE, width: 844, height: 390 });
    await page.evaluate(() => window.scrollTo(0, 0));
    const turned = await page.evaluate(() => {
        const canvas = document.getElementById('canvas').getBoundingClientRect();
        const keys = document.getElementById('keys').getBoundingClientRect();
        return { bottom: canvas.bottom, right: canvas.right, width: canvas.width, keysLeft: keys.left };
    });
    check(turned.bottom <= 390 && turned.width >= 400 && turned.keysLeft >= turned.right,
          'on its side: ' + JSON.stringify(turned));
    await showsScene(page, 0);
    check(run.errors.length === 0, 'page errors: ' + run.errors.join('; '));
}

// The first line of the help screen, read from the drawing buffer.
async function helpLine(page, glyphs) {
    return readText(await bufferPixels(page), glyphs, 13, 3, 'Program: Vendrasso'.length);
}

async function testHelp({ browser, url }) {
    const { page } = await start(browser, url);
    await tap(page, '9');  // the lemniscate keeps clear of the help's rows
    await showsScene(page, 9);
    const glyphs = loadGlyphs();
    check((await helpLine(page, glyphs)).trim() === '', 'help before H');
    await page.touchscreen.touchStart(...await centreOf(page, 'H'));
    await waitFor('the help while H is held', async () => await helpLine(page, glyphs) === 'Program: Vendrasso');
    await frames(page, 10);
    const held = await helpLine(page, glyphs);
    await page.touchscreen.touchEnd();
    check(held === 'Program: Vendrasso', `help after H was held 10 frames longer: "${held}"`);
    await waitFor('no help once H is lifted', async () => (await helpLine(page, glyphs)).trim() === '');
}

// A finger put on the canvas at the buffer point (200, 200), moved by
// (dx, dy) buffer pixels in steps of 10, and lifted.
async function drag(page, dx, dy) {
    const rect = await page.evaluate(() => {
        const box = document.getElementById('canvas').getBoundingClientRect();
        return { x: box.x, y: box.y, width: box.width };
    });
    const css = rect.width / 800;  // CSS pixels per buffer pixel
    const x0 = rect.x + 200 * css, y0 = rect.y + 200 * css, steps = Math.max(Math.abs(dx), Math.abs(dy)) / 10;
    await page.touchscreen.touchStart(x0, y0);
    for (let step = 1; step <= steps; step++)
        await page.touchscreen.touchMove(x0 + dx * css * step / steps, y0 + dy * css * step / steps);
    await page.touchscreen.touchEnd();
}

// 50 pixels of the drawing buffer turn the view 5 degrees, as the mouse does;
// a finger that does not move neither flies nor asks for the pointer lock, and
// the page does not scroll under it.
async function testDrag({ browser, url }) {
    const { page } = await start(browser, url);
    await tap(page, '2');
    await showsScene(page, 2);
    const first = await circle(page);
    const box = await (await page.$('#canvas')).boundingBox();
    await page.touchscreen.touchStart(box.x + box.width / 4, box.y + box.height / 3);
    await frames(page, 15);
    const still = await circle(page);
    await page.touchscreen.touchEnd();
    await frames(page, 10);
    const after = await circle(page);
    for (const c of [still, after])
        check(Math.abs(c.cx - first.cx) <= 1 && Math.abs(c.cy - first.cy) <= 1 && Math.abs(c.radius - first.radius) <= 1,
              `a still touch moved the view: ${JSON.stringify(c)} from ${JSON.stringify(first)}`);
    check(await page.evaluate(() => document.pointerLockElement === null), 'a touch asked for the pointer lock');

    await drag(page, 50, 0);
    await circleAt(page, 'the view 5 degrees right', 400 - FOCAL * Math.tan(5 * Math.PI / 180), 300);
    await tap(page, 'R');
    await circleAt(page, 'the view reset', 400, 300);
    const scroll = await page.evaluate(() => window.scrollY);
    await drag(page, 0, 40);
    await circleAt(page, 'the view 4 degrees down', 400, 300 - FOCAL * Math.tan(4 * Math.PI / 180));
    const scrolled = await page.evaluate(() => window.scrollY);
    check(scrolled === scroll, `the page scrolled under the finger: ${scroll} to ${scrolled}`);
    check(await page.evaluate(() => document.pointerLockElement === null), 'a drag asked for the pointer lock');
}

// F12's button gives the PNG, the drawing buffer below the readout row; with
// Shift's button latched down, the same button gives the SVG.
async function testSave({ browser, url }) {
    const { page } = await start(browser, url);
    const folder = fs.mkdtempSync(path.join(BUILD, 'downloads-'));
    try {
        const client = await page.target().createCDPSession();
        await client.send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
        const arrived = async (pattern) => waitFor('a download ' + pattern, () => {
            const names = fs.readdirSync(folder).filter((name) => pattern.test(name));
            return names.length === 1 ? names[0] : null;
        });
        await tap(page, '2');
        await showsScene(page, 2);
        await tap(page, 'F12');
        const png = await arrived(/^vendrasso-2-\d{8}-\d{6}\.png$/);
        const saved = decodePng(fs.readFileSync(path.join(folder, png)));
        check(saved.width === 800 && saved.height === 600, `PNG ${saved.width} x ${saved.height}`);
        const rows = (image) => image.raw.subarray(16 * 800 * 3, 576 * 800 * 3);
        check(Buffer.compare(rows(saved), rows(await bufferPixels(page))) === 0, 'saved PNG differs from the canvas');

        await tap(page, 'Shift');
        check(await (await keyButton(page, 'Shift')).evaluate((b) => b.getAttribute('aria-pressed')) === 'true',
              'Shift not shown latched');
        await tap(page, 'F12');
        await arrived(/^vendrasso-2-\d{8}-\d{6}(-\d+)?\.svg$/);
        await tap(page, 'Shift');
        await tap(page, 'F12');
        await waitFor('a second PNG', () => fs.readdirSync(folder).filter((name) => name.endsWith('.png')).length === 2);
        check(fs.readdirSync(folder).filter((name) => name.endsWith('.svg')).length === 1, 'Shift stayed down');
    } finally {
        fs.rmSync(folder, { recursive: true, force: true });
    }
}

async function testEsc({ browser, url }) {
    const { page } = await start(browser, url);
    await tap(page, 'Esc');
    await waitFor('the ended page', async () => /has ended/.test(await statusLine(page)));
    const state = await page.evaluate(() => ({
        status: document.getElementById('status').textContent,
        canvasHidden: document.getElementById('canvas').hidden,
        restart: !document.getElementById('restart').hidden,
        keysOff: [...document.querySelectorAll('#keys button')].every((button) => button.disabled),
    }));
    check(state.status === 'Vendrasso has ended.' && state.canvasHidden && state.restart &&
          state.keysOff, 'ended page: ' + JSON.stringify(state));
}

// Fullscreen needs a finished touch, the gesture the browser grants it after:
// F1's button, held a while as a finger does, goes down when it lifts, and
// the canvas fills the screen. (puppeteer's evaluate counts as a gesture, so
// the test first waits, asking without one, until the page has none.)
async function testFullscreen({ browser, url }) {
    const run = await start(browser, url);
    const { page } = run;
    const where = await centreOf(page, 'F1');
    const client = await page.target().createCDPSession();
    await waitFor('the page without a gesture', async () => !(await client.send('Runtime.evaluate', {
        expression: 'navigator.userActivation.isActive', returnByValue: true })).result.value);
    await page.touchscreen.touchStart(...where);
    await sleep(300);
    await page.touchscreen.touchEnd();
    await waitFor('fullscreen after F1\'s button', () => page.evaluate(() =>
        document.fullscreenElement === document.getElementById('canvas')));
    await showsScene(page, 0);
    check(run.dialogs.length === 1, 'dialogs after F1: ' + JSON.stringify(run.dialogs));
}

// A press and its release in one task of the page, so no frame comes between
// them: the program still sees the key down for a frame.
async function testShortTap({ browser, url }) {
    const { page } = await start(browser, url);
    for (const [label, scene] of [['5', 5], ['+', 6]]) {
        await page.evaluate((label) => {
            const button = [...document.querySelectorAll('#keys button')].find((b) =>
                b.textContent === label || b.textContent.startsWith(label + ' '));
            const options = { bubbles: true, cancelable: true, pointerId: 41, pointerType: 'touch', isPrimary: true,
                              button: 0 };
            button.dispatchEvent(new PointerEvent('pointerdown', { ...options, buttons: 1 }));
            button.dispatchEvent(new PointerEvent('pointerup', { ...options, buttons: 0 }));
        }, label);
        await showsScene(page, scene);
    }
}

// On the desktop page: a mouse click on a button acts as the key and leaves the
// keyboard on the canvas; Tab reaches the buttons, with a visible focus, and
// Enter works them.
async function testMouseAndKeyboard({ browser, url }) {
    const run = await start(browser, url, null);
    const { page } = run;
    await (await keyButton(page, '2')).click();
    await showsScene(page, 2);
    check(await canvasHasFocus(page), 'a click on a button took the focus from the canvas');
    await page.keyboard.down('Digit3');
    await showsScene(page, 3);
    await page.keyboard.up('Digit3');

    const glyphs = loadGlyphs();
    await (await keyButton(page, '9')).click();
    await showsScene(page, 9);
    await page.mouse.move(...await centreOf(page, 'H'));
    await page.mouse.down();
    await waitFor('the help while the mouse holds H', async () => await helpLine(page, glyphs) === 'Program: Vendrasso');
    await page.mouse.up();
    await waitFor('no help once the mouse lets go', async () => (await helpLine(page, glyphs)).trim() === '');

    const focused = () => page.evaluate(() => {
        const element = document.activeElement, style = getComputedStyle(element);
        const description = document.getElementById(element.getAttribute('aria-describedby') || '');
        return { label: element.textContent, tag: element.tagName, outline: style.outlineStyle,
                 width: parseFloat(style.outlineWidth), description: description ? description.textContent : '' };
    });
    await page.keyboard.press('Tab');
    let now = await focused();
    check(now.tag === 'BUTTON' && now.label === 'Up' && now.description.startsWith('fly forward'),
          'Tab from the canvas: ' + JSON.stringify(now));
    check(now.outline !== 'none' && now.width >= 2, 'no visible focus: ' + JSON.stringify(now));
    for (let presses = 0; !labelled(now.label, '5') && presses < 40; presses++) {
        await page.keyboard.press('Tab');
        now = await focused();
        check(now.tag === 'BUTTON' && now.label !== '' && now.description !== '', 'Tab reached ' + JSON.stringify(now));
    }
    check(labelled(now.label, '5'), 'Tab never reached button 5');
    await page.keyboard.press('Enter');
    await showsScene(page, 5);
    check(run.errors.length === 0, 'page errors: ' + run.errors.join('; '));
}

const TESTS = [
    ['a phone: the canvas fits the width, big buttons below it, scene buttons draw their scenes', testFits],
    ['a phone: H\'s button shows the help while held', testHelp],
    ['a phone: one finger dragged over the canvas turns the view, a still one does nothing', testDrag],
    ['a phone: F12\'s button gives the PNG, with Shift latched the SVG', testSave],
    ['a phone: F1\'s button switches to fullscreen', testFullscreen],
    ['a phone: Esc\'s button ends the program', testEsc],
    ['a press and release within one frame still changes the scene', testShortTap],
    ['the desktop page: buttons by mouse keep the keyboard on the canvas; Tab and Enter work them',
        testMouseAndKeyboard],
];

await runTests(TESTS, 'phone');
