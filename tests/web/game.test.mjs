// The browser game against the desktop game: its start, frame, keys, speed, Escape and
// play again, and the page's sizing.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { sharedBrowser, openGame, logLines, linesOf, hold, step, endGame, until, playerAt, savedFrame, framesDiffer,
    desktopReference, withoutDecisions, FRAME, STEP_PX, PAUSE, SITE, CONTRACT } from "./lib.mjs";

const work = mkdtempSync(join(tmpdir(), "travolk-web-"));
const session = sharedBrowser();

test("starts, logs and draws as the desktop game does", async () => {
    desktopReference(work);
    const started = Date.now();
    const { page, errors } = await openGame(session);
    console.log(`first frame ${Date.now() - started} ms after the page was asked for`);
    assert.equal(await page.title(), "Travolk");
    // What a visitor sees first is in the page itself: the largest of it painted with the
    // first paint. The game's files are asked for while the page's modules are still coming.
    const paints = await page.evaluate(() => new Promise((resolve) => new PerformanceObserver((list) => resolve({
        first: performance.getEntriesByName("first-contentful-paint")[0].startTime, largest: list.getEntries().at(-1).startTime,
    })).observe({ type: "largest-contentful-paint", buffered: true })));
    assert.equal(paints.largest, paints.first);
    assert.match(readFileSync(join(SITE, "index.html"), "utf8"), /<p id="status"[^>]*>Loading the game…<\/p>/);
    const asked = await page.evaluate((code) => {
        const files = performance.getEntriesByType("resource");
        const modules = files.filter((file) => file.initiatorType !== "fetch" && /\/(page|chunks\/.*)\.js$/.test(file.name));
        return { code: files.find((file) => file.name.endsWith("/" + code)).startTime, modules: Math.max(...modules.map((file) => file.responseEnd)) };
    }, CONTRACT.FILES.code);
    assert.ok(asked.code < asked.modules, `${CONTRACT.FILES.code} asked for at ${asked.code} ms, the modules in at ${asked.modules} ms`);
    const lines = await logLines(page);
    const startup = withoutDecisions(lines.slice(0, lines.indexOf("Game initialization successful") + 1));
    const desktop = readFileSync(join(work, "startup.log"), "latin1").split("\n").filter((line) => line !== "");
    assert.deepEqual(startup, desktop);

    await step(page, 60); // the desktop's frame is a second's
    writeFileSync(join(work, "web.png"), await savedFrame(page));
    assert.equal(framesDiffer(join(work, "desktop.png"), join(work, "web.png")), false);
    assert.deepEqual(errors, []);
    await page.close();
});

test("keys move the player a pixel a step; p pauses; Escape ends, play again starts", async () => {
    const { page, errors } = await openGame(session);
    await page.click("#canvas");
    // from the start, left along the start row: a to start it, the left arrow to keep it
    const start = await playerAt(page);
    await hold(page, "a", 20);
    const left = await playerAt(page);
    assert.ok(left.x < start.x, "a did not move the player left");
    await page.keyboard.down("ArrowLeft");
    await step(page, 1);
    const from = await playerAt(page);
    await step(page, 100);
    const to = await playerAt(page);
    await page.keyboard.up("ArrowLeft");
    assert.equal(from.x - to.x, 100 * STEP_PX, `from ${from.x} to ${to.x} in 100 steps`);
    await hold(page, "d", 20);
    assert.ok((await playerAt(page)).x > to.x, "d did not move the player right");

    await hold(page, PAUSE);
    assert.deepEqual(await linesOf(page, "Pausing"), ["Pausing"]);
    const paused = await playerAt(page);
    await hold(page, "d", 30);
    assert.equal((await playerAt(page)).x, paused.x, "the player moved while paused");
    await hold(page, PAUSE);
    await hold(page, "d", 30);
    assert.ok((await playerAt(page)).x > paused.x, "the player did not move after the pause");

    await endGame(page);
    const lines = await logLines(page);
    assert.deepEqual(lines.slice(lines.lastIndexOf("Shutting down game")).slice(0, 3),
        ["Shutting down game", "Deleting Objects", "Freeing sound"]);
    await page.click("#play-again");
    await until(page, () => document.getElementById("log").textContent
        .split("\n").filter((line) => line === "Game initialization successful").length === 2);
    assert.ok(await page.$eval("#play-again", (button) => button.hidden));
    await step(page, 1);
    const again = await playerAt(page);
    await hold(page, "a", 20);
    const moved = await playerAt(page);
    assert.ok(moved.x < again.x, `the new game does not take keys: ${JSON.stringify([again, moved])}`);
    assert.deepEqual(errors, []);
    await page.close();
});

test("the canvas takes the largest whole scale that fits, shrinking only below 1x; F11 and Alt+Enter", async () => {
    const { page } = await openGame(session);
    const cases = [
        { width: 800, height: 600, scale: 1 },
        { width: 1000, height: 1100, scale: 2 },
        { width: 1400, height: 1540, scale: 3 },
        { width: 400, height: 400, scale: (400 - 40) / FRAME.height },
    ];
    for (const { width, height, scale } of cases) {
        await page.setViewport({ width, height });
        const fits = ({ width, height, scale, frame }) => {
            const box = document.getElementById("canvas").getBoundingClientRect();
            return Math.abs(box.width - frame.width * scale) < 0.5 && Math.abs(box.height - frame.height * scale) < 0.5 &&
                Math.abs(box.x + box.width / 2 - width / 2) <= 1;
        };
        await until(page, fits, { width, height, scale, frame: FRAME }, 5000).catch(async () => {
            const box = await page.$eval("#canvas", (canvas) => canvas.getBoundingClientRect().toJSON());
            assert.fail(`${width}x${height}: ${JSON.stringify(box)}, not ${scale}x and centred`);
        });
    }
    assert.ok(await page.$eval("#bar", (bar) => bar.getBoundingClientRect().height) <= 48);

    // F11 and the button show the game area alone, F11 and Alt+Enter switch it back
    const fullscreen = (id) => until(page, (wanted) => (document.fullscreenElement?.id ?? null) === wanted, id, 5000);
    await page.click("#canvas");
    await hold(page, "F11", 1);
    await fullscreen("stage");
    await hold(page, "F11", 1);
    await fullscreen(null);
    await page.click("#fullscreen");
    await fullscreen("stage");
    await page.keyboard.down("Alt");
    await hold(page, "Enter", 1);
    await page.keyboard.up("Alt");
    await fullscreen(null);
    await page.close();
});
