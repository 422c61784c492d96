// The Options dialog as a player uses it: keys chosen by pressing them, kept for the next
// visit; a power-up in one steady tint where the browser asks for reduced motion; the bar's
// Pause button; the picture filling the window; every control reached by Tab; and the
// choices held for the visit where the browser refuses the page its storage.
import { test } from "node:test";
import assert from "node:assert/strict";
import { sharedBrowser, openGame, step, hold, playerAt, chooseOptions, dropFile, pauses, until, FRAME, CONTRACT }
    from "./lib.mjs";

const session = sharedBrowser();

// where the player went while key was held: { dx, dy }
async function moved(page, key) {
    const before = await playerAt(page);
    await hold(page, key);
    const after = await playerAt(page);
    return { dx: Math.sign(after.x - before.x), dy: Math.sign(after.y - before.y) };
}

test("keys chosen in the dialog steer in place of the letters, the arrows still do, and a new visit keeps them", async () => {
    const first = await openGame(session);
    assert.equal(await chooseOptions(first.page, { keys: { up: "i" } }), "");
    const { left, down, right, pause } = CONTRACT.DEFAULTS.keys;
    assert.equal(await first.page.$eval("#game-keys", (said) => said.textContent),
        `Steer with i, ${left}, ${down} and ${right}, or the arrow keys; ${pause} pauses and goes on; Escape ends the game.`);
    await first.page.close();
    // a new visit: from its start the player stands still until a key steers it, and up is open
    const kept = await openGame(session);
    for (const [key, dx, dy] of [[CONTRACT.DEFAULTS.keys.up, 0, 0], ["i", 0, -1], ["ArrowDown", 0, 1]]) {
        assert.deepEqual(await moved(kept.page, key), { dx, dy }, key);
    }
    assert.deepEqual(kept.errors, []);
    await kept.page.close();
    const again = await openGame(session);
    const settings = CONTRACT.SETTINGS.keys;
    assert.equal(await chooseOptions(again.page, { keys: { down: "i" } }), `${settings.up} and ${settings.down} share the key i`);
    await chooseOptions(again.page, { choices: () => document.getElementById("option-default-keys").click() });
    await again.page.close();
    // options kept that the game refuses: the page shows what the game plays with, and why
    const stored = JSON.stringify({ speed: 300, keys: { up: down } });
    const refused = await openGame(session, { init: `localStorage.setItem("travolk-options", ${JSON.stringify(stored)})` });
    assert.ok((await refused.page.$eval("#game-keys", (said) => said.textContent))
        .startsWith(`Steer with ${CONTRACT.DEFAULTS.keys.up}, ${left}, ${down} and ${right}`));
    const shown = await chooseOptions(refused.page, { choices: () => (window.shownSpeed = document.getElementById("option-speed").value) });
    assert.equal(await refused.page.evaluate(() => window.shownSpeed), String(CONTRACT.DEFAULTS.speed));
    assert.ok(shown.includes(`does not take ${CONTRACT.SETTINGS.speed}=300; ${settings.up} and ${settings.down} share the key ${down}`),
        shown);
    await refused.page.evaluate(() => localStorage.removeItem("travolk-options"));
    await refused.page.close();
});

// the distinct pictures of the player at rest against a wall over 60 steps, read from the
// frame at each step
async function playerTints(page, at) {
    return page.evaluate(({ x, y, height, request }) => {
        const gl = Module.ctx;
        const seen = new Set();
        for (let i = 0; i < 60; i++) {
            Module["_" + request](1);
            const pixels = new Uint8Array(8 * 8 * 4);
            gl.readPixels(x - 4, height - y - 4, 8, 8, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
            seen.add(pixels.join(","));
        }
        return seen.size;
    }, { ...at, height: FRAME.height, request: CONTRACT.REQUESTS.runSteps });
}

test("a power-up flickers, and shows one steady tint where the browser asks for reduced motion", async () => {
    for (const [motion, steady] of [["no-preference", false], ["reduce", true]]) {
        const { page, errors } = await openGame(session, { path: "?seed=3" });
        // the page follows a change of the preference when its media are next evaluated,
        // before a listener of the test's own, added later
        await page.evaluate(() => matchMedia("(prefers-reduced-motion: reduce)")
            .addEventListener("change", () => (window.motionFollowed = true)));
        await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: motion }]);
        // a big pellet left of the player's start, then left until the wall stops it
        const rows = (await page.evaluate((request) => Module.ccall(request, "string", [], []),
            CONTRACT.REQUESTS.currentMaze)).split("\n");
        rows[23] = rows[23].slice(0, 14) + "B" + rows[23].slice(15);
        await page.evaluate(dropFile, "big-by-the-start", rows.join("\n"));
        await step(page, 2);
        if (steady) {
            await until(page, () => window.motionFollowed);
        }
        await hold(page, "ArrowLeft", 150);
        const tints = await playerTints(page, { x: 101, y: 376 });
        console.log(`${motion}: ${tints} pictures of the powered-up player in 60 steps`);
        assert.ok(steady ? tints === 1 : tints > 20, `${motion}: ${tints} pictures of the player`);
        assert.deepEqual(errors, []);
        await page.close();
    }
});

test("the Pause button, every control by Tab, the picture filling the window, all held without storage", async () => {
    const refuseStorage = () => Object.defineProperty(window, "localStorage", {
        get() {
            throw new DOMException("The page's storage is refused", "SecurityError");
        },
    });
    const { page, errors } = await openGame(session, { width: 1280, height: 900, init: refuseStorage });
    for (const [label, line] of [["Go on", "Pausing"], ["Pause", "Not pausing"]]) {
        await page.click("#bar-pause");
        await step(page, 2);
        assert.equal((await pauses(page)).at(-1), line);
        assert.equal(await page.$eval("#bar-pause", (button) => button.textContent), label);
    }
    const size = () => page.$eval("#canvas", (canvas) => [canvas.clientWidth, canvas.clientHeight]);
    assert.deepEqual(await size(), [FRAME.width, FRAME.height], "whole pixels at 1280 x 900");
    await page.click("#options-open");
    const reached = new Set();
    for (let i = 0; i < 16; i++) {
        await page.keyboard.press("Tab");
        reached.add(await page.evaluate(() => {
            const focused = document.activeElement;
            return focused.closest("#options") ? focused.id || focused.dataset.action || focused.name : "outside";
        }));
    }
    reached.delete("outside"); // past the last control, the browser's own
    assert.deepEqual([...reached].sort(), ["down", "left", "option-assist", "option-default-keys", "option-gentle", "option-language", "option-speed",
        "option-steady", "options-close", "pause", "right", "size", "up"].sort());
    const note = await chooseOptions(page, { choices: () => document.querySelector('input[value="fill"]').click() });
    assert.match(note, /does not keep options/);
    const [width, height] = await size();
    const stage = await page.$eval("#stage", (element) => element.clientHeight);
    assert.ok(height === stage && Math.abs(width - height * FRAME.width / FRAME.height) <= 1, `filled: ${width} x ${height}`);
    assert.deepEqual(errors, []);
    await page.close();
});
