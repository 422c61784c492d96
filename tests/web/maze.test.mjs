// Mazes handed to the page: a file checked by the maze tool's rules and played as the
// desktop plays it, the link that shares it, every kind of bad input, and the Mazes list.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { sharedBrowser, openGame, logLines, loads, step, endGame, framesDiffer, desktopReference, gameAddress,
    waitForLine, until, SOURCE, CONTRACT, PHONE } from "./lib.mjs";

const work = mkdtempSync(join(tmpdir(), "travolk-web-maze-"));
const good = join(SOURCE, "mazes", "long-hall");
const session = sharedBrowser();

function file(name, content) {
    const path = join(work, name);
    writeFileSync(path, content);
    return path;
}

async function load(page, path) {
    const before = await page.$eval("#maze-report", (report) => report.textContent);
    const input = await page.$("#maze-file");
    await input.uploadFile(path);
    await page.waitForFunction((old) => document.getElementById("maze-report").textContent !== old, {}, before);
    return page.$eval("#maze-report", (report) => report.textContent);
}

test("a playable maze file plays at once as the desktop plays it, and its link shares it", async () => {
    desktopReference(work, good);
    const { page, errors } = await openGame(session);
    assert.equal(await load(page, good), "long-hall: playing it");
    await step(page, 60); // the new game starts at the next step, and the desktop's frame is a second's
    assert.equal(await loads(page), 2);
    const played = join(work, "played.png");
    writeFileSync(played, await (await page.$("#canvas")).screenshot());
    assert.equal(framesDiffer(join(work, "desktop.png"), played), false);

    const link = await page.$eval("#share-link", (anchor) => anchor.href);
    assert.match(link, /#maze=1\.[A-Za-z0-9_-]+$/);
    assert.ok(link.length < session.base.length + 320, `a long link: ${link.length}`);
    const shared = await openGame(session, { path: link.slice(session.base.length) });
    assert.equal(await shared.page.$eval("#maze-report", (report) => report.textContent), "linked maze: playing it");
    await step(shared.page, 60);
    const linked = join(work, "linked.png");
    writeFileSync(linked, await (await shared.page.$("#canvas")).screenshot());
    assert.equal(framesDiffer(join(work, "desktop.png"), linked), false);
    // after Escape, a maze file starts a new game
    await shared.page.click("#canvas");
    await endGame(shared.page);
    assert.equal(await load(shared.page, join(SOURCE, "mazes", "crossroads")), "crossroads: playing it");
    await shared.page.waitForSelector("#play-again", { hidden: true });
    assert.deepEqual([...errors, ...shared.errors], []);
    await shared.page.close();
    await page.close();
});

const TOOL = join(process.env.TRAVOLK_DESKTOP, "tools", "travolk-maze");
const currentMaze = (page) => page.evaluate((request) => Module.ccall(request, "string", [], []),
    CONTRACT.REQUESTS.currentMaze);
const report = (page) => page.$eval("#maze-report", (said) => said.textContent);

async function openList(page) {
    await page.tap("#bar-more");
    await page.tap("#mazes-open");
    await page.waitForSelector("#mazes[open]");
}

test("the Mazes list on a phone: named buttons a finger can take; a pick plays, and so does its link; a new maze is the desktop's", async () => {
    const mine = file("mine.txt", execFileSync(TOOL, ["new", "--seed", "5"]));
    const { page, errors } = await openGame(session, { width: 390, height: 844, screen: PHONE });
    assert.equal(await load(page, mine), "mine.txt: playing it");
    await openList(page);
    const listed = await page.$$eval("#maze-list button", (buttons) => buttons.map((button) => {
        const box = button.getBoundingClientRect();
        return [button.textContent, box.width >= 44 && box.height >= 44 && box.left >= 0 && box.right <= innerWidth];
    }));
    assert.deepEqual(listed, [["The game's own maze", true], ["crossroads", true], ["long-hall", true], ["mine.txt", true]]);
    await page.tap("#maze-list li:nth-child(2) button");
    await until(page, () => document.getElementById("maze-report").textContent === "crossroads: playing it");
    const crossroads = readFileSync(join(SOURCE, "mazes", "crossroads"), "latin1");
    assert.equal(await currentMaze(page), crossroads);
    const link = await page.$eval("#share-link", (anchor) => anchor.href);
    const shared = await openGame(session, { path: link.slice(session.base.length) });
    assert.equal(await currentMaze(shared.page), crossroads);
    await shared.page.close();

    // the same seed, the same maze as the desktop's tool, past the numbers a signed one holds
    for (const seed of [42, 4294967295]) {
        assert.equal(await page.evaluate(({ request, seed }) => Module.ccall(request, "string", ["number"], [seed]),
            { request: CONTRACT.REQUESTS.newMaze, seed }), execFileSync(TOOL, ["new", "--seed", String(seed)], { encoding: "latin1" }));
    }
    await openList(page);
    await page.tap("#mazes-new");
    await until(page, () => /^New maze \d+: playing it$/.test(document.getElementById("maze-report").textContent));
    const seed = /\d+/.exec(await report(page))[0];
    assert.equal(await currentMaze(page), execFileSync(TOOL, ["new", "--seed", seed], { encoding: "latin1" }));
    assert.deepEqual([...errors, ...shared.errors], []);
    await page.close();
});

test("bad files get a clear line and leave the running game alone", async () => {
    const { page, errors } = await openGame(session);
    const shipped = readFileSync(join(SOURCE, "res", "txt", "map"), "latin1");
    const cases = [
        { name: "open", content: shipped.replace(/^X{28}/, "XXXXXDXXXXXXXXXXXXXXXXXXXXXX"),
          expected: /^open: not playable, the game goes on unchanged\nopen:1:6: error: /},
        { name: "empty", content: "", expected: /^empty: the file is empty/ },
        { name: "huge", content: shipped.repeat(100), expected: /^huge: \d+ bytes is too large for a maze file/ },
        { name: "binary", content: Buffer.from([0x89, 0x50, 0x4e, 0x47, 0, 1, 2, 255, 13, 10]),
          expected: /^binary: not playable, the game goes on unchanged\nbinary:1:1: error: / },
    ];
    for (const { name, content, expected } of cases) {
        assert.match(await load(page, file(name, content)), expected, name);
        assert.ok(await page.$eval("#maze-report", (report) => report.classList.contains("bad")), name);
    }
    await step(page, 20);
    assert.equal(await loads(page), 1, "a bad file started a new game");
    assert.ok((await logLines(page)).includes("Game initialization successful"));
    assert.deepEqual(errors, []);
    await page.close();
});

test("a damaged or unplayable link says so and plays the shipped maze", async () => {
    const links = [
        { hash: "#maze=1.not-a-maze", expected: /^The link's maze is damaged; playing the game's own maze$/ },
        { hash: "#maze=1." + "A".repeat(290), expected: /^linked maze: not playable, playing the game's own maze\nlinked maze:1:1: error: / },
    ];
    for (const { hash, expected } of links) {
        const { page, errors } = await openGame(session, { path: hash });
        assert.match(await page.$eval("#maze-report", (report) => report.textContent), expected, hash);
        assert.equal(await loads(page), 1);
        assert.deepEqual(errors, []);
        await page.close();
    }
});

// On a slow network a visitor may hand over mazes before the game has come: each waits, the
// report says so, and the last one plays once the game answers.
test("mazes offered while the game loads wait for it, and the last one plays", async () => {
    // a first visit: no worker of an earlier test's hands out the game's code
    const visit = await session.browser.createBrowserContext();
    const page = await visit.newPage();
    const errors = [];
    page.on("pageerror", (error) => errors.push(String(error)));
    let codeReleased;
    const released = new Promise((resolve) => (codeReleased = resolve));
    await page.setRequestInterception(true);
    page.on("request", async (request) => {
        if (request.url().endsWith("/" + CONTRACT.FILES.code)) {
            await released;
        }
        await request.continue();
    });
    await page.goto(gameAddress(session));
    await until(page, () => window.Module !== undefined);
    for (const maze of ["crossroads", "long-hall"]) {
        await (await page.$("#maze-file")).uploadFile(join(SOURCE, "mazes", maze));
        await until(page, (name) => document.getElementById("maze-report").textContent === `${name}: waiting for the game to load`, maze);
    }
    codeReleased();
    await waitForLine(page, "Game initialization successful");
    assert.equal(await page.$eval("#maze-report", (report) => report.textContent), "long-hall: playing it");
    assert.equal(await loads(page), 1, "the first game did not play the maze");
    const played = await page.evaluate((request) => Module.ccall(request, "string", [], []), CONTRACT.REQUESTS.currentMaze);
    assert.equal(played.trim(), readFileSync(join(SOURCE, "mazes", "long-hall"), "latin1").trim());
    assert.deepEqual(errors, []);
    await visit.close();
});
