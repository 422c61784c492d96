// What the browser tests share: the site served, Debian's Chromium headless, a page whose
// game takes its steps when the test asks (?steps=held), the page's log, keys held for a
// number of steps, the frame as pixels, and the one way to wait for what the page shows.
import puppeteer from "puppeteer-core";
import { before, after } from "node:test";
import { execFileSync } from "node:child_process";
import { serve, assertNoViolations } from "./server.mjs";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

export const SITE = process.env.TRAVOLK_SITE;
// what the page and the game share, as the build wrote it for the page's modules
export const CONTRACT = await import(pathToFileURL(join(process.env.TRAVOLK_MODULES, "contract.js")).href);
const { REQUESTS } = CONTRACT;
// the game's default pause key, a letter, which the page's keyboard names as the game does
export const PAUSE = CONTRACT.DEFAULTS.keys.pause;
export const SOURCE = join(import.meta.dirname, "..", "..");
// the frame's size, as the build wrote it into the page
const canvasTag = readFileSync(join(SITE, "index.html"), "utf8").match(/<canvas [^>]*width="(\d+)" height="(\d+)"/);
export const FRAME = { width: Number(canvasTag[1]), height: Number(canvasTag[2]) };
// a pixel a step: the player's speed
export const STEP_PX = 1;

// Debian's Chromium as every test starts it: no sandbox (root), WebGL on SwiftShader, none of
// its own network, and no throttling of a page in the background
export const CHROMIUM = {
    executablePath: process.env.TRAVOLK_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--disable-gpu-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
        "--disable-background-networking", "--disable-component-update", "--disable-sync",
        "--no-first-run", "--disable-quic", "--disable-background-timer-throttling",
        "--disable-renderer-backgrounding", "--disable-backgrounding-occluded-windows", "--js-flags=--no-wasm-tier-up"],
};

// The browser, with Chromium's switches args besides the tests' own, and the site served.
// Closing it fails when the page's policy was violated meanwhile.
export async function startBrowser(args = []) {
    const server = await serve(SITE, { watchPolicy: true });
    const profile = mkdtempSync(join(tmpdir(), "travolk-chromium-"));
    const browser = await puppeteer.launch({ ...CHROMIUM, userDataDir: profile, args: [...CHROMIUM.args, ...args] });
    return {
        base: `http://127.0.0.1:${server.address().port}/`,
        browser,
        server,
        async close() {
            await browser.close();
            server.closeAllConnections();
            server.close();
            rmSync(profile, { recursive: true, force: true });
            assertNoViolations(server);
        },
    };
}

// One browser for every test of a file, its fields there once the tests run.
export function sharedBrowser(args = []) {
    const session = {};
    before(async () => Object.assign(session, await startBrowser(args)));
    after(() => session.close());
    return session;
}

// The page's address for path ("", "?seed=7", "#maze=..."): with held, its game steps only
// when the test asks.
export function gameAddress(session, path = "", held = true) {
    const address = new URL(path, session.base);
    if (held) {
        address.searchParams.set("steps", "held");
    }
    return address.href;
}

// A page at the given size (a phone's with PHONE), in a browser set to the languages given
// (as its Accept-Language, "de-DE,de"), opened at path after the script init has run in it,
// its errors collected, once its game has started. Unless held is false, its game steps only
// through step(): a test of pacing alone runs it on the clock.
export async function openGame(session, { width = 800, height = 600, path = "", screen = {}, languages, init,
    held = true } = {}) {
    const page = await session.browser.newPage();
    await page.setViewport({ width, height, ...screen });
    if (languages) {
        const cdp = await page.createCDPSession();
        await cdp.send("Emulation.setUserAgentOverride", { userAgent: await session.browser.userAgent(), acceptLanguage: languages });
    }
    if (init) {
        await page.evaluateOnNewDocument(init);
    }
    const errors = [];
    page.on("pageerror", (error) => errors.push(String(error)));
    await page.goto(gameAddress(session, path, held));
    await waitForLine(page, "Game initialization successful");
    if (held) {
        await step(page, 1); // the first frame drawn
    }
    return { page, errors };
}

// Polls check (async) every 20 ms until it gives something true, and gives that; fails
// after timeout ms. The one way the tests wait.
export async function poll(check, timeout = 20000, what = String(check)) {
    const until = Date.now() + timeout;
    for (;;) {
        const value = await check().catch(() => false);
        if (value) {
            return value;
        }
        if (Date.now() > until) {
            throw new Error(`waited ${timeout} ms for ${what}`);
        }
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
}

// until fn(arg) is true in the page, polled as poll does but inside the page (one script
// for the whole wait, which outlives a page loaded meanwhile)
export function until(page, fn, arg, timeout = 20000) {
    return page.waitForFunction(fn, { polling: 20, timeout }, arg);
}

export async function waitForLine(page, line, timeout) {
    await until(page, (wanted) => document.getElementById("log").textContent.split("\n").includes(wanted), line, timeout);
}

export async function logLines(page) {
    return (await page.$eval("#log", (log) => log.textContent)).split("\n").filter((line) => line !== "");
}

// the log's lines that are line, or that match it (a RegExp)
export async function linesOf(page, line) {
    const matches = line instanceof RegExp ? (each) => line.test(each) : (each) => each === line;
    return (await logLines(page)).filter(matches);
}

// the pauses and goings-on the game logged; the times it loaded its maze
export const pauses = (page) => linesOf(page, /^(Not pausing|Pausing)$/);
export const loads = async (page) => (await linesOf(page, "EOF reached")).length;

// the start-up lines without the enemies' random choices (a number a line)
export const withoutDecisions = (lines) => lines.filter((line) => !/^[0-9]+$/.test(line));

export const stepsTaken = (page) => page.evaluate((request) => Module["_" + request](), REQUESTS.stepsTaken);

// Count steps of a held game at once, the last drawn; keys pressed before are seen by the
// first. The steps taken: none while the page holds the game.
export function tryStep(page, count) {
    return page.evaluate((request, wanted) => Module["_" + request](wanted), REQUESTS.runSteps, count);
}

export async function step(page, count) {
    const taken = await tryStep(page, count);
    if (taken !== count) {
        throw new Error(`the game took ${taken} of ${count} steps`);
    }
}

// A key held for steps, then let go and the release seen.
export async function hold(page, key, steps = 10) {
    await page.keyboard.down(key);
    await step(page, steps);
    await page.keyboard.up(key);
    await step(page, 1);
}

// A file dropped on the game, as a player drops one (run in the page's window).
export function dropFile(name, text) {
    const file = new File([text], name, { type: "text/plain" });
    const transfer = new DataTransfer();
    transfer.items.add(file);
    // the page reads the file on its own time, and says when its maze is in play
    const inPlay = new Promise((resolve) => new MutationObserver((changes, observer) => {
        observer.disconnect();
        resolve(true);
    }).observe(document.documentElement, { attributes: true, attributeFilter: ["data-maze-in-play"] }));
    const play = document.getElementById("play");
    play.dispatchEvent(new DragEvent("drop", { dataTransfer: transfer, bubbles: true, cancelable: true }));
    return inPlay;
}

// The Options dialog opened from the bar, the choices made in it (run in the page's
// window with the dialog open), each action's key of keys ({ up: "i" }) chosen as a player
// chooses it, and the dialog closed with Escape. The note the dialog showed last.
export async function chooseOptions(page, { keys = {}, choices } = {}) {
    await page.click("#options-open");
    await page.waitForSelector("#options[open]");
    if (choices) {
        await page.evaluate(choices);
    }
    for (const [action, key] of Object.entries(keys)) {
        await page.click(`#options button[data-action="${action}"]`);
        await page.keyboard.press(key);
    }
    const note = await page.$eval("#options-note", (element) => element.textContent);
    await page.keyboard.press("Escape");
    await page.waitForSelector("#options:not([open])");
    return note;
}

// Escape held until the game has ended, and Play again is offered.
export async function endGame(page) {
    await page.keyboard.down("Escape");
    const taken = await tryStep(page, 5);
    await page.keyboard.up("Escape");
    if (taken === 5) {
        throw new Error("Escape did not end the game");
    }
    await page.waitForSelector("#play-again:not([hidden])");
}

// What the game says a maze is: { rows, columns, cell, letters, places }.
export const mazeRules = (page) => page.evaluate((request) => JSON.parse(Module.ccall(request, "string", [], [])),
    REQUESTS.mazeRules);

// where the centre of a cell of the maze editor's grid is on the page
export function cellPoint(page, row, column) {
    return page.evaluate((cell, request) => {
        const { rows, columns } = JSON.parse(Module.ccall(request, "string", [], []));
        const box = document.getElementById("editor-grid").getBoundingClientRect();
        return { x: box.x + (cell.column + 0.5) * box.width / columns, y: box.y + (cell.row + 0.5) * box.height / rows };
    }, { row, column }, REQUESTS.mazeRules);
}

// A standard gamepad that a test connects, presses and lets go (window.testPad), in place
// of the browser's: run in the page before its scripts.
export function stubGamepad() {
    const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
    window.testPad = { id: "test pad", index: 0, connected: false, mapping: "standard", axes: [0, 0, 0, 0], buttons };
    navigator.getGamepads = () => [window.testPad.connected ? window.testPad : null];
}

// The page reads the gamepads at its animation frames: change(page's window) made, and
// seen by the page and by steps of the game.
export async function setPad(page, change, steps = 1) {
    await page.evaluate(change);
    await page.evaluate(shown);
    await step(page, steps);
}

// A phone's screen: touch, three screen pixels a CSS pixel.
export const PHONE = { isMobile: true, hasTouch: true, deviceScaleFactor: 3 };

// Fingers on a phone's screen, as the DevTools protocol's touch events make them: each
// step is the places of the fingers down, more than the step before when one comes; the
// last step, none, lifts them all. The protocol needs whole CSS pixels. Two fingers rest
// a moment before they lift, as a player's do: lifted on the move they fling, and the
// browser takes the next tap as the fling's stop.
export async function touch(page, steps) {
    const cdp = await page.createCDPSession();
    let last = [];
    for (const step of steps) {
        const touchPoints = step.map(({ x, y }, id) => ({ x: Math.round(x), y: Math.round(y), id }));
        if (touchPoints.length === 0 && last.length > 1) {
            // a touch's speed is the browser's clock's: the fingers' rest lasts a while
            await new Promise((resolve) => setTimeout(resolve, 150));
            await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: last });
        }
        const type = touchPoints.length === 0 ? "touchEnd" : touchPoints.length > last.length ? "touchStart" : "touchMove";
        await cdp.send("Input.dispatchTouchEvent", { type, touchPoints });
        last = touchPoints;
    }
    await cdp.detach();
}

// the steps of two fingers moving together from one pair of places to another
export function twoFingers(from, to, steps = 8) {
    const between = (a, b, part) => ({ x: a.x + (b.x - a.x) * part, y: a.y + (b.y - a.y) * part });
    return Array.from({ length: steps + 1 }, (_, step) => [0, 1].map((i) => between(from[i], to[i], step / steps)));
}

// Once the browser has shown what the page drew last: two animation frames on.
export const shown = () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));

// The frame as the page shows it at 1x, as a PNG.
export async function savedFrame(page) {
    await page.evaluate(shown);
    const canvas = await page.$("#canvas");
    return canvas.screenshot({ type: "png" });
}

// Where the player is in a picture of the frame (PNG bytes): the top-left corner of its
// colour, as ImageMagick finds it. Every engine's harness finds the player so.
export function playerIn(png) {
    // the player's colour made pure green, the rest black, and the black trimmed away
    const found = execFileSync("convert", ["png:-", "-fuzz", "9%", "-fill", "#00FF00", "-opaque", "#FFF2B0",
        "-fill", "black", "+opaque", "#00FF00", "-trim", "-format", "%X %Y", "info:"], { input: png }).toString();
    const [x, y] = found.trim().split(" ").map(Number);
    return { x, y };
}

// where the player is in the frame as the page shows it
export async function playerAt(page) {
    return playerIn(await savedFrame(page));
}

// Same pictures: two frames differ only where the four wandering enemies are, 13 x 13
// pixels each, in either frame. Prints the count.
export function framesDiffer(first, second) {
    let differing;
    try {
        execFileSync("compare", ["-metric", "AE", first, second, "null:"], { stdio: ["ignore", "ignore", "pipe"] });
        differing = 0;
    } catch (error) {
        differing = Number(error.stderr.toString().trim());
    }
    console.log(`pixels differing from the desktop frame: ${differing}`);
    return !(differing <= 2 * 4 * 13 * 13);
}

// The desktop game's frame and start-up lines, in the shipped maze or in a maze file's,
// into folder/desktop.png and folder/startup.log.
export function desktopReference(folder, maze) {
    execFileSync("bash", [join(import.meta.dirname, "desktop_reference.sh"), process.env.TRAVOLK_DESKTOP, folder,
        ...(maze ? [maze] : [])], { stdio: "inherit" });
}

// A page's pace on the clock, the one thing a held game cannot show. Over ms: the game's
// logic steps and the frames it drew (one clear of the canvas each, at the start of the
// frame), both a second; per frame drawn, the WebGL calls and the draw calls among them;
// and the median script time of an animation frame's callbacks in ms.
export async function stepsAndFrames(page, ms = 2000) {
    return page.evaluate((span, stepsRequest) => new Promise((resolve) => {
        const gl = Module.ctx;
        const counts = {};
        const originals = [];
        for (const name of Object.getOwnPropertyNames(Object.getPrototypeOf(gl))) {
            const original = gl[name];
            if (typeof original !== "function" || name === "constructor") {
                continue;
            }
            originals.push(name);
            counts[name] = 0;
            gl[name] = function (...args) {
                counts[name] += 1;
                return original.apply(this, args);
            };
        }
        const animationFrame = window.requestAnimationFrame;
        const scriptMs = new Map(); // by the frame's time
        window.requestAnimationFrame = (callback) => animationFrame.call(window, (time) => {
            const start = performance.now();
            callback(time);
            scriptMs.set(time, (scriptMs.get(time) ?? 0) + performance.now() - start);
        });
        const stepsBefore = Module["_" + stepsRequest]();
        setTimeout(() => {
            for (const name of originals) {
                delete gl[name];
            }
            window.requestAnimationFrame = animationFrame;
            const steps = Module["_" + stepsRequest]() - stepsBefore;
            const frames = counts.clear;
            const calls = Object.values(counts).reduce((sum, count) => sum + count, 0);
            resolve({
                steps: steps * 1000 / span,
                frames: frames * 1000 / span,
                webglCalls: calls / frames,
                draws: (counts.drawArrays + counts.drawElements) / frames,
                scriptMs: [...scriptMs.values()].sort((a, b) => a - b)[Math.floor(scriptMs.size / 2)],
            });
        }, span);
    }), ms, REQUESTS.stepsTaken);
}
