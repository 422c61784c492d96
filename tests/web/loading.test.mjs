// Loading and failing as a player sees them: the progress on a slow network, one sentence
// where the browser cannot run the game, a game stopped by an error, and the address's
// seed as the command line's.
import { test } from "node:test";
import assert from "node:assert/strict";
import { startBrowser, openGame, waitForLine, until, linesOf, step, stepsTaken, CONTRACT } from "./lib.mjs";

const statusText = (page) => page.$eval("#status", (status) => (status.hidden ? "" : status.textContent));

test("a slow network shows the progress; an error stops the game with a way to play again", async (t) => {
    const session = await startBrowser();
    t.after(() => session.close());
    const page = await session.browser.newPage();
    const seen = [];
    page.on("console", () => {}); // the game's log lines
    await page.emulateNetworkConditions({ download: 200 * 1024, upload: 200 * 1024, latency: 100 });
    await page.exposeFunction("noteStatus", (text) => seen.push(text));
    await page.evaluateOnNewDocument(() => {
        new MutationObserver(() => window.noteStatus(document.getElementById("status").textContent))
            .observe(document, { subtree: true, childList: true, characterData: true });
    });
    await page.goto(session.base);
    await waitForLine(page, "Game initialization successful", 60000);
    const percents = seen.map((text) => /^Loading… (\d+) %$/.exec(text)).filter(Boolean).map((m) => Number(m[1]));
    console.log(`progress seen: ${[...new Set(percents)].join(" ")} %`);
    assert.ok(percents.some((percent) => percent < 100), `no progress among ${JSON.stringify(seen)}`);
    assert.equal(await statusText(page), "", "the progress stayed over the game");
    await page.emulateNetworkConditions(null);
    // the site kept for offline play first, so that Play again's reload never meets the
    // worker taking the page over halfway
    await until(page, () => navigator.serviceWorker.controller !== null, undefined, 30000);

    const errors = [];
    page.on("pageerror", (error) => errors.push(String(error)));
    await page.evaluate(() => {
        Module.ctx.drawElements = () => {
            throw new Error("a broken frame");
        };
    });
    await page.waitForSelector("#play-again:not([hidden])");
    assert.match(await statusText(page), /^The game stopped with an error/);
    assert.ok(errors.some((error) => error.includes("a broken frame")), JSON.stringify(errors));
    // Play again loads the page afresh: its new log says that the game started
    await Promise.all([page.waitForNavigation(), page.click("#play-again")]);
    await waitForLine(page, "Game initialization successful");
    assert.equal(await statusText(page), "");
});

test("without WebGL the page says so in one sentence", async (t) => {
    const session = await startBrowser(["--disable-webgl"]);
    t.after(() => session.close());
    const page = await session.browser.newPage();
    const errors = [];
    page.on("pageerror", (error) => errors.push(String(error)));
    await page.goto(session.base);
    // the page says it is loading until it has shown itself and looked for WebGL
    await until(page, () => !document.getElementById("status").textContent.startsWith("Loading"));
    assert.equal(await statusText(page), "Travolk needs WebGL, which this browser does not have or has switched off.");
    assert.deepEqual(errors, []);
});

test("a shader that WebGL refuses is the game's error line and the no-WebGL sentence, not a black canvas", async (t) => {
    const session = await startBrowser();
    t.after(() => session.close());
    const page = await session.browser.newPage();
    await page.evaluateOnNewDocument(() => {
        const context = WebGLRenderingContext.prototype;
        const parameter = context.getShaderParameter;
        context.getShaderParameter = function (shader, name) {
            return name === this.COMPILE_STATUS ? false : parameter.call(this, shader, name);
        };
        context.getShaderInfoLog = () => "refused by the test";
    });
    await page.goto(session.base);
    await waitForLine(page, "Error: WebGL could not compile the game's shader (refused by the test)");
    await until(page, () => document.getElementById("status").textContent.startsWith("Error"));
    assert.equal(await statusText(page), "Error: WebGL could not compile the game's shader (refused by the test). " +
        "Travolk needs WebGL, which this browser does not have or has switched off.");
});

test("back after another page returns to the game running, from the back/forward cache", async (t) => {
    const session = await startBrowser();
    t.after(() => session.close());
    const page = await session.browser.newPage();
    await page.evaluateOnNewDocument(() => {
        window.addEventListener("pageshow", (event) => {
            window.restoredFromCache = event.persisted;
        });
    });
    await page.goto(session.base);
    await waitForLine(page, "Game initialization successful");
    // a worker that takes the page in hand while it is away evicts it from the cache: the
    // page left once its worker keeps the site, as after the first seconds of a visit
    await until(page, () => navigator.serviceWorker.controller !== null);
    await page.goto(session.base + "licences/README.txt");
    await page.goBack();
    assert.equal(await page.evaluate(() => window.restoredFromCache), true, "the page was loaded again");
    // running: it steps on by itself, on the clock
    await until(page, ({ before, request }) => Module["_" + request]() > before + 10,
        { before: await stepsTaken(page), request: CONTRACT.REQUESTS.stepsTaken }, 5000);
});

test("?seed=N plays the same game again and another seed another; a malformed seed is the game's error, in the visitor's words", async (t) => {
    const session = await startBrowser();
    t.after(() => session.close());
    // the enemies' decisions (the log's lines of digits) of a game left alone for 250 steps, the
    // second enemy out among them
    const decisions = async (seed) => {
        const { page } = await openGame(session, { path: `?seed=${seed}` });
        await step(page, 250);
        const lines = await linesOf(page, /^[0-9]+$/);
        await page.close();
        return lines;
    };
    const [first, again, other] = [await decisions(42), await decisions(42), await decisions(43)];
    assert.ok(first.length >= 5, `${first.length} decisions`);
    assert.deepEqual(again, first);
    assert.notDeepEqual(other.slice(0, first.length), first);

    const page = await session.browser.newPage();
    const cdp = await page.createCDPSession();
    await cdp.send("Emulation.setUserAgentOverride", { userAgent: await session.browser.userAgent(), acceptLanguage: "de" });
    await page.goto(session.base + "?seed=4294967296");
    await until(page, () => /^Das Spiel wurde mit einem Fehler/.test(document.getElementById("status").textContent));
    assert.equal(await statusText(page), "Das Spiel wurde mit einem Fehler beendet. " + CONTRACT.ERROR_PREFIX +
        "--seed braucht eine ganze Zahl von 0 bis 4294967295. Nochmal spielen startet es neu.");
});
