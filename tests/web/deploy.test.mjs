// A new build deployed as a site operator may deploy it, in three orders, while a player who
// kept the old one for offline play reloads and takes every offer of a new version: no load
// shows an error or a mix of the two builds, and the new build plays within two reloads of
// the deploy's end, while another tab in the middle of a game offers it instead of
// reloading. A first visit while the deploy is under way plays one whole build, or says
// that the site is being updated.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { startBrowser, until, SITE, SOURCE, CONTRACT } from "./lib.mjs";

const SECOND_SITE = process.env.TRAVOLK_SECOND_SITE;
const GAME_FILES = /^\/travolk\.(js|wasm|data)$/;
// each build by the maze it ships, and by the data its page names
const MAZES = new Map([[readFileSync(join(SOURCE, "res", "txt", "map"), "latin1"), "first"],
    [readFileSync(join(SOURCE, "mazes", "crossroads"), "latin1"), "second"]]);
const dataOf = (site) => /href="travolk\.data"[^>]* integrity="([^"]+)"/.exec(readFileSync(join(site, "index.html"), "utf8"))[1];
const STAMPS = new Map([[dataOf(SITE), "first"], [dataOf(SECOND_SITE), "second"]]);

// the deploy's orders: the files the server hands out from the new build while it is under
// way, and what a first visit then shows
const ORDERS = [
    ["all at once", () => true, "second"],
    ["worker and page first", (path) => !GAME_FILES.test(path), "updating"],
    ["game files first", (path) => GAME_FILES.test(path), "updating"],
];

// What a load of the page shows, once the game has started or the page has said that it
// cannot: the build of the page and the build of the maze played, or "updating".
async function shown(page) {
    await until(page, () => document.getElementById("log").textContent.includes("Game initialization successful") ||
        !document.getElementById("status").hidden && !/^Loading/.test(document.getElementById("status").textContent),
    undefined, 30000);
    const seen = await page.evaluate((data) => ({
        status: document.getElementById("status").hidden ? "" : document.getElementById("status").textContent,
        stamp: document.querySelector(`link[rel=preload][href="${data}"]`).integrity,
        maze: window.Module?.calledRun ? Module.FS.readFile("/res/txt/map", { encoding: "utf8" }) : null,
    }), CONTRACT.FILES.data);
    if (seen.status.includes("two versions of the site")) {
        return "updating";
    }
    assert.equal(seen.status, "", "the page shows an error");
    const build = STAMPS.get(seen.stamp);
    assert.equal(MAZES.get(seen.maze), build, "a page of one build played the other's maze");
    return build;
}

for (const [order, fromSecond, firstVisit] of ORDERS) {
    test(`deployed ${order}`, async (t) => {
        const session = await startBrowser();
        t.after(() => session.close());
        const page = await session.browser.newPage();
        const errors = [];
        page.on("pageerror", (error) => errors.push(String(error)));
        await page.goto(session.base);
        assert.equal(await shown(page), "first");
        await until(page, () => navigator.serviceWorker.controller !== null, undefined, 30000);
        // another tab, in the middle of a game
        const other = await session.browser.newPage();
        await other.goto(session.base);
        assert.equal(await shown(other), "first");
        await other.evaluate(() => (window.neverReloaded = true));
        await page.bringToFront();

        // The player reloads, or takes the offer made. Then the browser's check for a new
        // worker, as at every visit, is followed until it has installed or failed.
        let offered = false;
        const loadAgain = async () => {
            await Promise.all([page.waitForNavigation(), offered ? page.click("#update") : page.reload()]);
            const build = await shown(page);
            await page.evaluate(async () => (await navigator.serviceWorker.getRegistration())?.update());
            await until(page, async () => !(await navigator.serviceWorker.getRegistration())?.installing);
            offered = await page.$eval("#update", (update) => !update.hidden);
            return build;
        };
        session.server.siteOf = (path) => (fromSecond(path) ? SECOND_SITE : SITE);
        const during = [await loadAgain(), await loadAgain()];
        const context = await session.browser.createBrowserContext();
        const newcomer = await context.newPage();
        await newcomer.goto(session.base);
        assert.equal(await shown(newcomer), firstVisit);
        await context.close();

        session.server.siteOf = () => SECOND_SITE;
        const after = [];
        while (after.at(-1) !== "second" && after.length < 2) {
            after.push(await loadAgain());
        }
        console.log(`${order}: during the deploy ${during.join(", ")}; after it ${after.join(", ")}`);
        assert.equal(after.at(-1), "second", "the new build does not play two reloads after the deploy");
        assert.ok(during.every((build) => build === "first" || build === "second"), during.join());
        assert.deepEqual(errors, []);
        await until(other, () => window.neverReloaded && !document.getElementById("update").hidden);
    });
}
