// The scenarios every browser engine must pass, written once: the page's policy refusing a
// script put into it, the start-up and the frame as the desktop's, keys and the player's
// speed, pause, a key chosen in the Options dialog, a maze file and its link, the editor
// finding a wall on the player's start, a lost WebGL context given back, and play offline
// once visited. Chromium runs the whole suite besides; the engines are named by
// TRAVOLK_ENGINES (Firefox and WebKit).
import { describe, test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, readFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { framesDiffer, desktopReference, dropFile, withoutDecisions, poll, SOURCE, STEP_PX, CONTRACT, PAUSE } from "./lib.mjs";
import { startEngine } from "./engines.mjs";

const ENGINES = (process.env.TRAVOLK_ENGINES ?? "firefox webkit").split(" ").filter((name) => name !== "");
const work = mkdtempSync(join(tmpdir(), "travolk-engines-"));
const reportText = (engine) => engine.run(() => document.getElementById("maze-report").textContent);

before(() => {
    for (const [folder, maze] of [["shipped"], ["long-hall", join(SOURCE, "mazes", "long-hall")]]) {
        mkdirSync(join(work, folder));
        desktopReference(join(work, folder), maze);
    }
});

for (const name of ENGINES) {
    describe(name, () => {
        let engine;
        before(async () => {
            engine = await startEngine(name);
            console.log(`${name}: ${engine.version}`);
        });
        after(() => engine?.close());

        // first, before the service worker keeps the page as it was served
        test("the page's policy holds: a script put into it does not run, and is reported", async () => {
            engine.inject('<script>window.injected = "ran";</script>\n');
            await engine.open();
            assert.equal(await engine.run(() => window.injected ?? "did not run"), "did not run");
            const refused = await engine.violations(1);
            assert.deepEqual(refused.map(({ directive, blocked }) => `${directive.replace(/-elem$/, "")}: ${blocked}`),
                ["script-src: inline"]);
        });

        test("starts, logs and draws as the desktop game does", async () => {
            const started = Date.now();
            await engine.open();
            console.log(`${name}: first frame ${Date.now() - started} ms after the page was asked for`);
            const lines = await engine.logLines();
            const startup = withoutDecisions(lines.slice(0, lines.indexOf("Game initialization successful") + 1));
            const desktop = readFileSync(join(work, "shipped", "startup.log"), "latin1").split("\n").filter((l) => l !== "");
            assert.deepEqual(startup, desktop);
            await engine.step(60); // the desktop's frame is a second's
            assert.equal(framesDiffer(join(work, "shipped", "desktop.png"), await engine.frame()), false);
        });

        test("keys move the player a pixel a step, and p pauses", async () => {
            await engine.open();
            const start = await engine.playerAt();
            await engine.hold("ArrowLeft", 25);
            assert.ok((await engine.playerAt()).x < start.x, "the left arrow did not move the player left");
            await engine.hold("ArrowRight", 5);
            await engine.step(20);
            const from = await engine.playerAt();
            await engine.step(60);
            const to = await engine.playerAt();
            assert.equal(to.x - from.x, 60 * STEP_PX, `from ${from.x} to ${to.x} in 60 steps`);

            await engine.hold(PAUSE);
            await engine.waitFor((line) => document.getElementById("log").textContent.split("\n").includes(line), "Pausing");
            const paused = await engine.playerAt();
            await engine.hold("ArrowLeft", 25);
            assert.equal((await engine.playerAt()).x, paused.x, "the player moved while paused");
            await engine.hold(PAUSE);
            await engine.waitFor((line) => document.getElementById("log").textContent.split("\n").includes(line),
                "Not pausing");
        });

        test("the Options dialog takes the key pressed for up: i steers up, w no longer does", async () => {
            await engine.open();
            await engine.run(() => document.getElementById("options-open").click());
            await engine.waitFor(() => document.getElementById("options").open);
            await engine.run(() => document.querySelector('#options button[data-action="up"]').click());
            await engine.press("i");
            await engine.waitFor(() => document.getElementById("game-keys").textContent.startsWith("Steer with i,"));
            await engine.press("Escape");
            await engine.waitFor(() => !document.getElementById("options").open);
            const start = await engine.playerAt();
            await engine.hold(CONTRACT.DEFAULTS.keys.up);
            assert.deepEqual(await engine.playerAt(), start, "the default up key moved the player");
            await engine.hold("i");
            assert.ok((await engine.playerAt()).y < start.y, "i did not move the player up");
            await engine.run(() => localStorage.removeItem("travolk-options"));
        });

        test("a maze file plays as the desktop plays it, and its link shares it", async () => {
            await engine.open();
            await engine.run(dropFile, "long-hall", readFileSync(join(SOURCE, "mazes", "long-hall"), "latin1"));
            await engine.waitFor(() => document.getElementById("maze-report").textContent !== "");
            assert.equal(await reportText(engine), "long-hall: playing it");
            await engine.step(60); // the new game starts at the next step, and the desktop's frame is a second's
            assert.equal(framesDiffer(join(work, "long-hall", "desktop.png"), await engine.frame()), false);
            const link = await engine.run(() => document.getElementById("share-link").href);
            assert.match(link, /#maze=1\.[A-Za-z0-9_-]+$/);
            await engine.open(link.slice(engine.base.length));
            assert.equal(await reportText(engine), "linked maze: playing it");
        });

        test("the editor finds a wall on the player's start", async () => {
            await engine.open();
            await engine.run(() => document.getElementById("edit").click());
            await engine.waitFor(() => !document.getElementById("editor").hidden);
            await engine.run(() => document.getElementById("editor-from-game").click());
            await engine.run(() => document.getElementById("editor-grid").focus());
            await engine.press("1");
            for (let row = 0; row < 23; row++) {
                await engine.press("ArrowDown");
            }
            for (let column = 0; column < 15; column++) {
                await engine.press("ArrowRight");
            }
            await engine.press("Enter");
            await engine.waitFor(() => document.getElementById("editor-report").textContent.includes("error"));
            const findings = await engine.run(() => [...document.querySelectorAll("#editor-report li")].map((item) => item.textContent));
            assert.equal(findings[0], "24:16: error: the player's start is not free");
            assert.equal(await engine.run(() => document.getElementById("editor-play").disabled), true);
            await engine.press("Escape");
            await engine.waitFor(() => document.getElementById("editor").hidden);
        });

        test("a lost WebGL context comes back: paused, the frame as before, no error", async () => {
            await engine.open();
            await engine.run(() => {
                window.pageErrors = [];
                window.addEventListener("error", (event) => window.pageErrors.push(String(event.message)));
                window.addEventListener("unhandledrejection", (event) => window.pageErrors.push(String(event.reason)));
            });
            const before = await engine.frame(join(work, `${name}-before-loss.png`));
            await engine.run(() => {
                window.contextLoss = Module.ctx.getExtension("WEBGL_lose_context");
                window.contextLoss.loseContext();
            });
            await engine.waitFor(() => /graphics away/.test(document.getElementById("away-note").textContent));
            await engine.run(() => window.contextLoss.restoreContext());
            await engine.waitFor(() => /^Paused while the graphics/.test(document.getElementById("away-note").textContent));
            // once the game steps again it draws its frame; the note aside, until the engine's
            // shot of the window shows it gone
            await engine.waitFor((request) => Module["_" + request](1) === 1, CONTRACT.REQUESTS.runSteps);
            await engine.run(() => (document.getElementById("away-note").style.visibility = "hidden"));
            await poll(async () => !framesDiffer(before, await engine.frame(join(work, `${name}-after-loss.png`))), 10000,
                `${name}: the frame as before the loss`);
            assert.ok((await engine.logLines()).includes("Pausing"));
            assert.deepEqual(await engine.run(() => window.pageErrors), []);
        });

        test("plays offline once visited", async () => {
            await engine.open();
            await engine.waitFor(() => navigator.serviceWorker && navigator.serviceWorker.controller !== null);
            engine.goOffline();
            const started = Date.now();
            await engine.open();
            console.log(`${name}: first frame offline ${Date.now() - started} ms after the page was asked for`);
        });
    });
}
