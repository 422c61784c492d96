// The page's pace on the clock, which a held game cannot show: the steps it takes a second
// and what a frame costs, and how soon a stroke in the maze editor shows its report. These
// alone read the clock, with room for a busy machine; they run alone, after the others.
import { test } from "node:test";
import assert from "node:assert/strict";
import { sharedBrowser, openGame, until, stepsAndFrames, touch, twoFingers, cellPoint, mazeRules, PHONE } from "./lib.mjs";

const session = sharedBrowser();

test("on the clock, 62.5 steps a second at 1x and 2x, each frame a few draws", async () => {
    const { page } = await openGame(session, { held: false });
    for (const [width, height, scale] of [[800, 600, 1], [1000, 1100, 2]]) {
        await page.setViewport({ width, height });
        await stepsAndFrames(page, 300); // the steps behind caught up
        const { steps, frames, webglCalls, draws, scriptMs } = await stepsAndFrames(page, 1500);
        console.log(`at ${scale}x: ${steps.toFixed(1)} steps and ${frames.toFixed(1)} frames drawn a second; ` +
            `a frame: ${webglCalls.toFixed(0)} WebGL calls, ${draws.toFixed(0)} draws, ${scriptMs.toFixed(2)} ms of script`);
        assert.ok(Math.abs(steps - 62.5) / 62.5 <= 0.1, `${steps} steps a second at ${scale}x`);
        // the quads of a texture go in one draw: the picture, the pellets, the player, the enemies
        assert.ok(draws <= 20 && webglCalls <= 500, `${draws} draws, ${webglCalls} WebGL calls a frame`);
    }
    await page.close();
});

// A long drag on a phone, a wall over a new cell at each move, a move a frame: how long from
// the move to the frame that shows its report, and how many frames the page draws meanwhile.
test("a finger's long stroke in the editor shows its report within a frame or two", async () => {
    const { page, errors } = await openGame(session, { width: 390, height: 844, screen: PHONE });
    const { rows, columns } = await mazeRules(page);
    await page.tap("#edit");
    await page.waitForSelector("#editor:not([hidden])");
    // the whole maze in sight
    const area = await page.$eval("#editor-area", (element) => element.getBoundingClientRect().toJSON());
    const middle = { x: area.x + area.width / 2, y: area.y + area.height / 2 };
    const apart = (d) => [{ x: middle.x - d, y: middle.y }, { x: middle.x + d, y: middle.y }];
    await touch(page, [...twoFingers(apart(160), apart(10)), []]);
    await page.tap("#tool-wall");
    await page.evaluate(() => {
        window.strokeTimes = [];
        window.frames = 0;
        const count = () => {
            window.frames += 1;
            window.counting = requestAnimationFrame(count);
        };
        window.counting = requestAnimationFrame(count);
        document.getElementById("editor-grid").addEventListener("pointermove", (event) => {
            requestAnimationFrame(() => window.strokeTimes.push(performance.now() - event.timeStamp));
        });
    });
    const path = [];
    for (let row = 1; row < rows - 1 && path.length < 100; row += 2) {
        for (let column = 1; column < columns - 1 && path.length < 100; column += 2) {
            path.push(await cellPoint(page, row, row % 4 === 1 ? column : columns - 1 - column));
        }
    }
    const began = Date.now();
    const drag = await page.touchscreen.touchStart(path[0].x, path[0].y);
    const nextFrame = () => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
    for (const point of path.slice(1)) {
        await drag.move(point.x, point.y);
        await nextFrame();
    }
    await drag.end();
    await until(page, () => window.strokeTimes.length >= 95);
    const seconds = (Date.now() - began) / 1000;
    const { times, frames } = await page.evaluate(() => {
        cancelAnimationFrame(window.counting);
        return { times: window.strokeTimes, frames: window.frames };
    });
    times.sort((a, b) => a - b);
    console.log(`stroke to report on screen over ${times.length} moves: median ${times[times.length >> 1].toFixed(1)} ms, ` +
        `worst ${times.at(-1).toFixed(1)} ms; ${(frames / seconds).toFixed(1)} frames a second while dragging`);
    // a frame or two, with room for a busy machine
    assert.ok(times[times.length >> 1] < 50 && times.at(-1) < 250,
        `strokes took ${times[times.length >> 1]} ms (median) and ${times.at(-1)} ms (worst)`);
    const findings = await page.$$eval("#editor-report li", (items) => items.length);
    assert.ok(findings > 0, "no findings for a maze walled over");
    assert.deepEqual(errors, []);
    await page.close();
});
