// Takes docs/web.png: the page in headless Chromium, started windowed (No at
// the start question), with the gallery drawn. Run: node tests/web/screenshot.mjs
import path from 'node:path';
import { ROOT, canvasPixels, launchBrowser, openProgram, pixel, sleep, startServer, stopServer, waitFor }
    from './browser.mjs';

const server = await startServer();
const session = await launchBrowser();
try {
    const run = await openProgram(session.browser, server.url, [() => false]);
    // The start question answered first: a canvas shot meanwhile would move the page under the click.
    await waitFor('the running canvas', () => run.page.evaluate(() => !document.getElementById('canvas').hidden));
    await waitFor('the gallery', async () => {
        const image = await canvasPixels(run.page);
        let lit = 0;
        for (let y = 17; y < image.height; y += 2)
            for (let x = 0; x < image.width; x += 2) if (pixel(image, x, y)[0] > 180) lit++;
        return lit > 500;
    });
    await sleep(1000);  // let the frame-rate readout settle
    const file = path.join(ROOT, 'docs', 'web.png');
    await run.page.screenshot({ path: file });
    console.log('wrote ' + file);
} finally {
    await session.close();
    stopServer(server);
}
