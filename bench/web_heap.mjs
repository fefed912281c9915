// The page's free heap while the program runs (the heap does not grow, and
// a malloc it cannot serve aborts the program): opens the page windowed,
// waits two seconds of frames, then takes ever larger blocks through the
// page's malloc, 64 KiB more each time, freeing each, until one fails; prints
// the largest block served. The program has ended by then: a measurement,
// not a test. node bench/web_heap.mjs (build-web/, as tools/test_web.sh
// makes it, with its npm packages).
import { launchBrowser, openProgram, sleep, startServer, stopServer } from '../tests/web/browser.mjs';

const server = await startServer();
const session = await launchBrowser();
try {
    const run = await openProgram(session.browser, server.url, [() => false]);
    await sleep(4000);
    const largest = await run.page.evaluate(() => {
        let served = 0;
        try {
            for (let size = 1 << 20; size < 1 << 24; size += 1 << 16) {
                const block = Module._malloc(size);
                if (!block) break;
                Module._free(block);
                served = size;
            }
        } catch (e) {}
        return [served, Module.HEAPU8.length];
    });
    console.log(`largest block served: ${largest[0]} bytes of a ${largest[1]}-byte memory`);
} finally {
    await session.close();
    stopServer(server);
}
