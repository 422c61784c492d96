// The browser takes the game's WebGL context away and gives it back, as a phone short of
// memory does: the page says why, play waits with the game's own pause, and the maze, the
// pellets eaten and the player come back as they were within a second, twenty times over
// without the memory growing.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { CONTRACT, sharedBrowser, openGame, waitForLine, until, pauses, loads, hold, step, tryStep, playerAt, savedFrame,
    framesDiffer, PAUSE } from "./lib.mjs";

const work = mkdtempSync(join(tmpdir(), "travolk-web-context-"));
const session = sharedBrowser();
const note = (page) => page.$eval("#away-note", (element) => (element.hidden ? "" : element.textContent));

// the context taken away, once the page has heard of it
async function loseContext(page) {
    await page.evaluate(() => {
        window.contextLoss = Module.ctx.getExtension("WEBGL_lose_context");
        window.contextLoss.loseContext();
    });
    await until(page, () => /graphics away/.test(document.getElementById("away-note").textContent));
}

// The context given back: the ms until the game takes a step again, by the page's clock (the
// test's round trips to the page, long on a loaded machine, left out).
async function restoreContext(page) {
    await page.evaluate(() => {
        window.contextReturned = performance.now();
        window.contextLoss.restoreContext();
    });
    await until(page, (request) => {
        const stepped = Module["_" + request](1) === 1;
        window.steppedAgain = performance.now();
        return stepped;
    }, CONTRACT.REQUESTS.runSteps);
    return page.evaluate(() => window.steppedAgain - window.contextReturned);
}

// the frame as shown, the note over it aside
async function frame(page, name) {
    await page.$eval("#away-note", (element) => (element.style.visibility = "hidden"));
    const path = join(work, name);
    writeFileSync(path, await savedFrame(page));
    await page.$eval("#away-note", (element) => (element.style.visibility = ""));
    return path;
}

async function heaps(page) {
    const cdp = await page.createCDPSession();
    await cdp.send("HeapProfiler.collectGarbage");
    const { usedSize } = await cdp.send("Runtime.getHeapUsage");
    await cdp.detach();
    return { js: usedSize, wasm: await page.evaluate(() => Module.HEAPU8.length) };
}

test("a lost context comes back: paused with the game's pause, the same frame, twenty times without growing", async () => {
    const { page, errors } = await openGame(session);
    // pellets eaten on the way left; then, while the player runs on, the context goes
    await hold(page, "ArrowLeft", 20);
    await loseContext(page);
    assert.equal(await tryStep(page, 50), 0, "the game stepped on while its graphics were away");
    assert.deepEqual(await pauses(page), ["Pausing"], "not paused with the game's own pause");
    const restoredMs = await restoreContext(page);
    console.log(`drawn again ${restoredMs.toFixed(0)} ms after the context's return`);
    assert.ok(restoredMs <= 1000, `${restoredMs} ms`);
    assert.match(await note(page), /^Paused while the graphics were away: p/);
    const waiting = await playerAt(page);
    const before = await frame(page, "before.png");
    await step(page, 30);
    assert.equal((await playerAt(page)).x, waiting.x, "the game went on by itself");

    // more, while paused: the frame as it was; after ten that warm the browser's code up
    // (its first cycles grow the heap once), twenty in a row with the memory as it was
    let heapsBefore;
    for (let cycle = 0; cycle < 30; cycle++) {
        heapsBefore = cycle === 10 ? await heaps(page) : heapsBefore;
        await loseContext(page);
        const restoredAgainMs = await restoreContext(page);
        assert.ok(restoredAgainMs <= 1000, `back ${restoredAgainMs} ms after the context's return, loss ${cycle + 2}`);
    }
    const heapsAfter = await heaps(page);
    console.log(`after 20 losses: JS heap ${heapsBefore.js} -> ${heapsAfter.js} bytes, wasm ${heapsBefore.wasm} -> ${heapsAfter.wasm}`);
    assert.ok(heapsAfter.js < 1.05 * heapsBefore.js && heapsAfter.wasm < 1.05 * heapsBefore.wasm);
    assert.equal(framesDiffer(before, await frame(page, "after.png")), false);
    assert.deepEqual(await pauses(page), ["Pausing"]);

    // the player goes on, from where it stood, in the same maze
    await hold(page, PAUSE);
    await waitForLine(page, "Not pausing");
    assert.equal(await note(page), "");
    await step(page, 20);
    assert.ok((await playerAt(page)).x < waiting.x, "the player did not go on left");
    assert.equal(await loads(page), 1, "the maze was loaded again");
    assert.deepEqual(errors, []);
    await page.close();
});
