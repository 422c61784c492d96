// The player looks away (another tab, another window) and back: play pauses once and waits
// for the player, no key stays held, and the screen is kept on only while the player plays.
import { test } from "node:test";
import assert from "node:assert/strict";
import { sharedBrowser, openGame, waitForLine, until, pauses, loads, playerAt, hold, step, setPad, stubGamepad, PAUSE } from "./lib.mjs";

const session = sharedBrowser();

// a screen lock that records its story in window.locks: "taken" and "released"
function fakeWakeLock() {
    window.locks = [];
    Object.defineProperty(navigator, "wakeLock", {
        value: {
            request: async () => {
                const lock = new EventTarget();
                lock.release = async () => {
                    window.locks.push("released");
                    lock.dispatchEvent(new Event("release"));
                };
                window.locks.push("taken");
                return lock;
            },
        },
    });
}

const locks = (page) => page.evaluate(() => window.locks.join(" "));
const noteShown = (page) => page.$eval("#away-note", (note) => !note.hidden);

// p held down until the page has seen play pause or go on, by the screen lock's story, as
// a player holds it until the game answers; then let go.
async function pressPauseUntil(page, lockStory) {
    await page.keyboard.down(PAUSE);
    await step(page, 2);
    await until(page, (wanted) => window.locks.join(" ") === wanted, lockStory);
    await page.keyboard.up(PAUSE);
    await step(page, 1);
}

// another tab in front, then this one again
async function lookAway(page) {
    const other = await session.browser.newPage();
    await other.bringToFront();
    await until(page, () => !document.hasFocus() || document.visibilityState === "hidden");
    await other.close();
    await page.bringToFront();
    await page.focus("#canvas");
}

test("away: play pauses once and waits for p; the screen is kept on only while playing", async () => {
    const { page, errors } = await openGame(session, { init: fakeWakeLock });
    await until(page, () => window.locks.join(" ") === "taken");
    await lookAway(page);
    assert.deepEqual(await pauses(page), ["Pausing"]);
    assert.equal(await locks(page), "taken released");
    const waiting = await playerAt(page);
    await step(page, 30);
    assert.equal((await playerAt(page)).x, waiting.x, "the game ran on after the player came back");
    assert.ok(await noteShown(page), "no note on how to go on");

    await pressPauseUntil(page, "taken released taken");
    assert.deepEqual(await pauses(page), ["Pausing", "Not pausing"]);
    assert.equal(await noteShown(page), false);
    // paused by the player: looking away says nothing more
    await pressPauseUntil(page, "taken released taken released");
    await lookAway(page);
    assert.deepEqual(await pauses(page), ["Pausing", "Not pausing", "Pausing"]);
    assert.equal(await noteShown(page), false, "a note over the player's own pause");
    assert.equal(await locks(page), "taken released taken released");
    assert.deepEqual(errors, []);
    await page.close();
});

// Down held at the start, where a wall is below: stuck, it would win over every later
// direction and keep the player still. Held on the keyboard while the player plays; or on a
// gamepad during the player's own pause, the pad going quiet in the moment the window loses
// focus, so the page never sees it let go. Under the seed no enemy comes near the player's
// way left to the wall in the game's first 250 steps.
const HELD_DOWN = {
    "the keyboard's Down while playing": async (page) => {
        await page.keyboard.down("ArrowDown");
        await step(page, 5);
        await lookAway(page);
        await hold(page, PAUSE);
    },
    "a gamepad's Down while paused": async (page) => {
        await hold(page, PAUSE);
        await waitForLine(page, "Pausing");
        await setPad(page, () => {
            window.testPad.connected = true;
            window.testPad.buttons[13].pressed = true;
            window.dispatchEvent(new Event("gamepadconnected"));
        }, 5);
        await page.evaluate(() => {
            window.dispatchEvent(new Event("blur"));
            window.testPad.buttons[13].pressed = false;
            window.testPad.connected = false;
        });
        await hold(page, PAUSE);
    },
};

for (const [held, lookAwayHolding] of Object.entries(HELD_DOWN)) {
    test(`away: ${held} is let go, so the player runs left to the wall`, async () => {
        const { page, errors } = await openGame(session, { path: "?seed=7", init: stubGamepad });
        const start = await playerAt(page);
        await lookAwayHolding(page);
        await waitForLine(page, "Not pausing");
        await hold(page, "ArrowLeft", 20);
        await step(page, 200);
        const end = await playerAt(page);
        await page.keyboard.up("ArrowDown");
        assert.equal(await loads(page), 1, "an enemy caught the player");
        // nine cells to the left, where the row's wall stops it
        assert.ok(Math.abs(start.x - end.x - 9 * 16) <= 2, `from ${start.x} to ${end.x}: Down stayed held`);
        assert.deepEqual(errors, []);
        await page.close();
    });
}

test("away: a browser without a screen lock plays as before", async () => {
    const { page, errors } = await openGame(session, {
        init: () => delete Navigator.prototype.wakeLock,
    });
    assert.equal(await page.evaluate(() => "wakeLock" in navigator), false);
    await lookAway(page);
    await hold(page, PAUSE);
    await waitForLine(page, "Not pausing");
    assert.deepEqual(errors, []);
    await page.close();
});
