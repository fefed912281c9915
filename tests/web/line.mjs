// The equation line in the page: Y, then Enter on the canvas opens the line
// and hands the keyboard to the page's text field; text typed into the field
// (an é refused) and the page's paste reach the line as characters, its
// editing keys as keys; Enter draws the curve and gives the focus back to the
// canvas; an error keeps the line with its mark; a held Esc closes the line,
// the program runs on, and Esc then ends it. The canvas keeps its size while
// the field has the focus. Every key is held until the picture shows it taken.
import {
    bufferPixels, check, loadGlyphs, openProgram, readText, runTests, statusLine, waitFor,
} from './browser.mjs';

const no = () => false;
const KEYS_LINE = 'Enter draw  Esc close  Up Down earlier  Ctrl+V paste';

// Rows 34, 35 and 36 of the overlay, blanks cut; the picture above them (the
// drawing buffer, whatever size the page shows it at).
async function shown(page, glyphs) {
    const image = await bufferPixels(page);
    return {
        rows: [34, 35, 36].map((row) => readText(image, glyphs, 0, row, 60).trimEnd()),
        scene: image.raw.subarray(16 * 800 * 3, 544 * 800 * 3),
    };
}

async function until(page, glyphs, what, predicate) {
    let last = null;
    try {
        return await waitFor(what, async () => {
            last = await shown(page, glyphs);
            return predicate(last) ? last : null;
        });
    } catch (error) {
        throw new Error(error.message + ': rows ' + JSON.stringify(last && last.rows));
    }
}

async function holding(page, code, what, predicate, glyphs) {
    await page.keyboard.down(code);
    try {
        return await until(page, glyphs, what, predicate);
    } finally {
        await page.keyboard.up(code);
    }
}

const focused = (page) => page.evaluate(() => document.activeElement && document.activeElement.id);
const canvasBox = (page) => page.$eval('#canvas', (canvas) => JSON.stringify(canvas.getBoundingClientRect()));
const closed = ({ rows }) => rows.every((row) => row === '');

async function testLine({ browser, url }) {
    const glyphs = loadGlyphs();
    const { page, errors } = await openProgram(browser, url, [no]);
    await waitFor('the running canvas', () => page.evaluate(() =>
        !document.getElementById('canvas').hidden && document.activeElement === document.getElementById('canvas')));
    const gallery = await shown(page, glyphs);
    await holding(page, 'KeyY', 'Y: scene 13', (s) => Buffer.compare(s.scene, gallery.scene) !== 0, glyphs);
    // Back from the curve until it is clear of the line's rows, which are read glyph by glyph.
    const start = await holding(page, 'ArrowDown', 'Down: the curve clear of the rows', closed, glyphs);
    const box = await canvasBox(page);
    await holding(page, 'Enter', 'Enter: the line open', (s) => s.rows[0] === KEYS_LINE && s.rows[1] === '_', glyphs);
    await waitFor('the field with the focus', async () => (await focused(page)) === 'equation');
    check(await canvasBox(page) === box, 'the canvas changed its size with the field focused');

    await page.keyboard.type('y = x^2é');
    const typed = await until(page, glyphs, 'the text typed', (s) => s.rows[1] === 'y = x^2_');
    check(typed.rows[0] === 'refused: only ASCII characters can be typed', 'the é: ' + typed.rows[0]);

    const drawn = await holding(page, 'Enter', 'Enter: the line closed', closed, glyphs);
    check(Buffer.compare(drawn.scene, start.scene) !== 0, 'the accepted equation drew nothing new');
    await waitFor('the canvas with the focus again', async () => (await focused(page)) === 'canvas');

    // Open again on the canvas; the page's paste types its first line.
    await holding(page, 'Enter', 'Enter: open again', (s) => s.rows[1] === 'y = x^2_', glyphs);
    await page.$eval('#equation', (field) => {
        const data = new DataTransfer();
        data.setData('text/plain', ' + 1\nsecond line');
        field.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    });
    await until(page, glyphs, 'the paste', (s) => s.rows[1] === 'y = x^2 + 1_');

    // The caret's _ over a letter reads as no glyph ("?").
    await holding(page, 'Home', 'Home', (s) => s.rows[1] === '? = x^2 + 1', glyphs);
    await holding(page, 'Delete', 'Delete', (s) => s.rows[1] === '_= x^2 + 1', glyphs);
    await page.keyboard.type('z');
    await until(page, glyphs, 'z typed', (s) => s.rows[1] === 'z_= x^2 + 1');
    const error = await holding(page, 'Enter', 'Enter: an error kept on the line',
                                (s) => s.rows[0] !== KEYS_LINE && s.rows[0] !== '' && s.rows[2] === '^', glyphs);
    check(Buffer.compare(error.scene, drawn.scene) === 0, 'an error changed the curve drawn');

    await page.keyboard.down('Escape');
    try {
        await until(page, glyphs, 'Esc: the line closed', closed);
        await page.keyboard.down('Escape', { autoRepeat: true });
        await page.keyboard.down('Escape', { autoRepeat: true });
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        check((await statusLine(page)) === 'Running.', 'a held Esc ended the program: ' + await statusLine(page));
    } finally {
        await page.keyboard.up('Escape');
    }
    await page.keyboard.down('Escape');
    try {
        await waitFor('Esc: the program ended', async () => (await statusLine(page)).startsWith('Vendrasso has ended'));
    } finally {
        await page.keyboard.up('Escape');
    }
    check(errors.length === 0, 'page errors: ' + JSON.stringify(errors));
}

// A phone: the Y and Enter buttons, a tap on the field, and text as a phone's
// keyboard gives it (characters without key events); the picture keeps its size.
const PHONE = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
const canvasSize = (page) => page.$eval('#canvas', (canvas) => {
    const box = canvas.getBoundingClientRect();
    return box.width + ' x ' + box.height;
});

async function tapButton(page, label) {
    const buttons = await page.$$('#keys button');
    let found = null;
    for (const button of buttons)
        if (await button.evaluate((element) => element.textContent) === label) found = button;
    check(found, 'no button ' + label);
    await found.evaluate((element) => element.scrollIntoView({ block: 'center' }));
    const box = await found.boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

async function testPhone({ browser, url }) {
    const glyphs = loadGlyphs();
    const { page, errors } = await openProgram(browser, url, [no], 'vendrasso.html', PHONE);
    await waitFor('the running canvas with its keys', () => page.evaluate(() =>
        !document.getElementById('canvas').hidden &&
        [...document.querySelectorAll('#keys button')].every((button) => !button.disabled)));
    const gallery = await shown(page, glyphs);
    await tapButton(page, 'Y your curve');
    await until(page, glyphs, 'the Y button: scene 13', (s) => Buffer.compare(s.scene, gallery.scene) !== 0);
    // Back from the curve until it is clear of the line's rows (the page's keys act on a phone too).
    const start = await holding(page, 'ArrowDown', 'Down: the curve clear of the rows', closed, glyphs);
    await tapButton(page, 'Enter');
    await until(page, glyphs, 'the Enter button: the line open', (s) => s.rows[0] === KEYS_LINE);
    const size = await canvasSize(page);
    await (await page.$('#equation')).tap();
    await page.keyboard.sendCharacter('x = 1');
    await until(page, glyphs, 'the text from the phone\'s keyboard', (s) => s.rows[1] === 'x = 1_');
    check(await canvasSize(page) === size, 'the picture changed its size with the field in use');
    await tapButton(page, 'Enter');
    const drawn = await until(page, glyphs, 'the Enter button: the line closed', closed);
    check(Buffer.compare(drawn.scene, start.scene) !== 0, 'the accepted equation drew nothing new');
    check(errors.length === 0, 'page errors: ' + JSON.stringify(errors));
}

const TESTS = [
    ['Y, Enter, typing and paste in the field, the curve drawn, an error kept, Esc closes, Esc ends', testLine],
    ['a phone: the Y and Enter buttons, its keyboard\'s text in the field, the picture keeps its size', testPhone],
];

await runTests(TESTS, 'line');
