// The game on a phone and with a gamepad: the layout held upright and turned sideways,
// swipes, the on-screen pad, a gamepad, and a page that never moves under a finger.
import { test } from "node:test";
import assert from "node:assert/strict";
import { sharedBrowser, openGame, linesOf, waitForLine, playerAt, step, setPad, stubGamepad, PHONE } from "./lib.mjs";

const session = sharedBrowser();
const box = (page, selector) => page.$eval(selector, (element) => element.getBoundingClientRect().toJSON());

// what a page shows on its screen, and whether it moved: scrolled, zoomed, overflowing
async function layout(page) {
    return {
        canvas: await box(page, "#canvas"),
        bar: await box(page, "#bar"),
        pad: await box(page, "#pad"),
        buttons: await page.$$eval("#pad button", (buttons) => buttons.map((b) => b.getBoundingClientRect().toJSON())),
        moved: await page.evaluate(() => window.scrollX !== 0 || window.scrollY !== 0 || visualViewport.scale !== 1 ||
            document.documentElement.scrollHeight > innerHeight || document.documentElement.scrollWidth > innerWidth),
    };
}

async function swipe(page, dx, dy) {
    const { x, y, width, height } = await box(page, "#canvas");
    const from = { x: x + width / 2, y: y + height / 2 };
    const finger = await page.touchscreen.touchStart(from.x, from.y);
    for (const part of [0.5, 1]) {
        await finger.move(from.x + dx * part, from.y + dy * part);
    }
    await finger.end();
}

// a finger on a control for steps of the game
async function touchFor(page, selector, steps) {
    const { x, y, width, height } = await box(page, selector);
    const finger = await page.touchscreen.touchStart(x + width / 2, y + height / 2);
    await step(page, steps);
    await finger.end();
    await step(page, 1);
}

test("a phone held upright: the game fills the width, the pad below steers and pauses", async () => {
    const { page, errors } = await openGame(session, { width: 390, height: 844, screen: PHONE });
    const upright = await layout(page);
    assert.ok(upright.canvas.width >= 0.9 * 390, `the game is ${upright.canvas.width} px wide`);
    assert.ok(upright.bar.bottom <= upright.canvas.top + 0.5 && upright.pad.top >= upright.canvas.bottom - 0.5,
        `the bar or the pad covers the game: ${JSON.stringify(upright)}`);
    assert.ok(upright.pad.bottom <= 844, "the pad is cut off");
    for (const button of upright.buttons) {
        assert.ok(button.width >= 44 && button.height >= 44, `a pad button of ${button.width} x ${button.height}`);
    }
    assert.equal(upright.moved, false);

    // a swipe is one press: the player goes on left, then right
    const start = await playerAt(page);
    await swipe(page, -80, 0);
    await step(page, 30);
    const left = await playerAt(page);
    assert.ok(left.x < start.x, `a swipe left did not move the player left: ${JSON.stringify([start, left])}`);
    await swipe(page, 80, 0);
    await step(page, 50);
    const right = await playerAt(page);
    assert.ok(right.x > left.x, `a swipe right did not move the player right: ${JSON.stringify([left, right])}`);

    await touchFor(page, "#pad-left", 20);
    await step(page, 10);
    assert.ok((await playerAt(page)).x < right.x, "the pad's left did not steer");
    await touchFor(page, "#pause", 2);
    await waitForLine(page, "Pausing");
    const paused = await playerAt(page);
    await swipe(page, 80, 0);
    await step(page, 30);
    assert.equal((await playerAt(page)).x, paused.x, "the player moved while paused");
    await touchFor(page, "#pause", 2);
    await waitForLine(page, "Not pausing");
    assert.equal((await layout(page)).moved, false, "the page moved under the finger");
    assert.deepEqual(errors, []);
    await page.close();
});

test("turned sideways, the game takes the height with the pad beside it; a desktop shows no pad", async () => {
    const { page, errors } = await openGame(session, { width: 844, height: 390, screen: { ...PHONE, isLandscape: true } });
    const sideways = await layout(page);
    assert.ok(sideways.canvas.height >= 0.75 * 390, `the game is ${sideways.canvas.height} px high`);
    assert.ok(sideways.pad.left >= sideways.canvas.right - 0.5, `the pad is not beside the game: ${JSON.stringify(sideways)}`);
    assert.ok(sideways.pad.bottom <= 390 && sideways.pad.right <= 844, "the pad is cut off");
    assert.equal(sideways.moved, false);
    await page.close();

    const desktop = await openGame(session, { width: 1000, height: 1100 });
    assert.equal(await desktop.page.$eval("#pad", (pad) => getComputedStyle(pad).display), "none");
    assert.deepEqual([...errors, ...desktop.errors], []);
    await desktop.page.close();
});

test("a gamepad connected mid-game: d-pad, stick and Start", async () => {
    const { page, errors } = await openGame(session, { init: stubGamepad });
    await step(page, 20);
    await setPad(page, () => {
        window.testPad.connected = true;
        window.dispatchEvent(new Event("gamepadconnected"));
    });
    const start = await playerAt(page);
    await setPad(page, () => { window.testPad.buttons[14].pressed = true; }, 25);
    await setPad(page, () => { window.testPad.buttons[14].pressed = false; });
    const left = await playerAt(page);
    assert.ok(left.x < start.x, "the d-pad's left did not move the player left");
    await setPad(page, () => { window.testPad.axes[0] = 0.2; }, 12); // inside the dead zone
    assert.equal((await playerAt(page)).x < left.x, true, "a stick inside the dead zone stopped the player");
    await setPad(page, () => { window.testPad.axes = [0.9, 0.3, 0, 0]; }, 50);
    await setPad(page, () => { window.testPad.axes = [0, 0, 0, 0]; });
    assert.ok((await playerAt(page)).x > left.x, "the stick did not move the player right");
    await setPad(page, () => { window.testPad.buttons[9].pressed = true; }, 2);
    await setPad(page, () => { window.testPad.buttons[9].pressed = false; });
    assert.deepEqual(await linesOf(page, "Pausing"), ["Pausing"]);
    assert.deepEqual(errors, []);
    await page.close();
});
