// The page on phones: three sizes, upright and sideways, touch and three screen pixels a CSS
// pixel, with a notch's safe area. Every control of the bar, its menu, the pad and the
// editor is a finger's size, 8 px or more from the next, on the screen and inside the safe
// area; nothing scrolls sideways; the editor opens with cells a fingertip hits, sharp, on
// the player's start.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { sharedBrowser, openGame, mazeRules, until, PHONE, SITE } from "./lib.mjs";

const { textKey } = await import(pathToFileURL(join(process.env.TRAVOLK_MODULES, "page/text-key.js")).href);

const FINGER_PX = 44;
const APART_PX = 8;
const PHONES = [[360, 740], [390, 844], [430, 932]];
// a notch and a home bar: above and below upright, beside and below sideways
const SCREENS = PHONES.flatMap(([width, height]) => [
    { width, height, safe: { top: 47, bottom: 34, left: 0, right: 0 } },
    { width: height, height: width, safe: { top: 0, bottom: 21, left: 47, right: 47 } },
]);

const session = sharedBrowser();

// the boxes of the controls shown under a selector, by name, and whether their words spill
// out of them (cut off)
const targets = (page, selector) => page.$$eval(selector, (found) => found.filter((each) => each.getClientRects().length > 0)
    .map((each) => ({ name: each.id || each.textContent.trim(), ...each.getBoundingClientRect().toJSON(),
        cut: each.tagName !== "SELECT" &&
            (each.scrollWidth > each.clientWidth + 1 || each.scrollHeight > each.clientHeight + 1) })));

// What is wrong with these controls on this screen: too small, cut off, closer than apart
// to another, or out of the screen's safe area; none when all is well.
function faults(boxes, { width, height, safe }, apart = APART_PX) {
    const found = [];
    for (const [i, box] of boxes.entries()) {
        if (box.width < FINGER_PX || box.height < FINGER_PX || box.cut) {
            found.push(`${box.name} is ${box.width} x ${box.height}${box.cut ? ", its words cut off" : ""}`);
        }
        if (box.left < safe.left || box.top < safe.top || box.right > width - safe.right || box.bottom > height - safe.bottom) {
            found.push(`${box.name} lies at ${box.left},${box.top} to ${box.right},${box.bottom}, out of the safe area`);
        }
        for (const other of boxes.slice(i + 1)) {
            const between = Math.max(other.left - box.right, box.left - other.right,
                other.top - box.bottom, box.top - other.bottom);
            if (between < apart - 0.01) {
                found.push(`${box.name} and ${other.name} are ${between} px apart`);
            }
        }
    }
    return found;
}

for (const screen of SCREENS) {
    test(`${screen.width} x ${screen.height}: every control under a finger, the editor zoomed for one`, async () => {
        const { page, errors } = await openGame(session, { width: screen.width, height: screen.height, screen: PHONE });
        const cdp = await page.createCDPSession();
        await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets: screen.safe });
        const bar = await targets(page, "#bar button, #bar .button");
        const pad = await targets(page, "#pad button");
        assert.deepEqual(faults(bar, screen), [], "the bar");
        assert.deepEqual(faults(pad, screen), [], "the pad");
        assert.ok(await page.$eval("#bar", (element) => element.scrollWidth <= element.clientWidth), "the bar scrolls sideways");
        await page.tap("#bar-more");
        const menu = await targets(page, "#bar-menu .button");
        assert.deepEqual(menu.map((box) => box.name), ["Load maze…", "share-link"]);
        assert.deepEqual(faults(menu, screen), [], "the bar's menu");
        await page.tap("#canvas");
        assert.equal(await page.$eval("#bar-more", (button) => button.getAttribute("aria-expanded")), "false",
            "a tap outside left the menu open");

        await page.tap("#edit");
        await page.waitForSelector("#editor:not([hidden])");
        const tools = await targets(page, "#editor-tools > button, #editor-summary");
        assert.deepEqual(faults(tools, screen), [], "the editor's tools");
        assert.equal(new Set(tools.map((box) => Math.round(box.top))).size, 2, "the tools and the summary: one row each");
        await page.tap("#editor-more");
        const more = await targets(page, "#editor-menu button");
        assert.deepEqual(faults(more, screen), [], "the editor's menu");
        await page.tap("#editor-more");

        // cells of 24 px or more, drawn a screen pixel each, the player's start in sight
        const grid = await page.$eval("#editor-grid", (canvas) => ({ ...canvas.getBoundingClientRect().toJSON(),
            pixels: canvas.width, area: canvas.parentElement.getBoundingClientRect().toJSON() }));
        const rules = await mazeRules(page);
        const cell = grid.width / rules.columns;
        console.log(`${screen.width} x ${screen.height}: ${bar.length + menu.length + tools.length + more.length} targets ` +
            `of the bar and the editor checked; editor cells of ${cell} px`);
        assert.ok(cell >= 24, `cells of ${cell} px`);
        assert.equal(grid.pixels, Math.round(grid.width * PHONE.deviceScaleFactor));
        const place = rules.places.find((each) => each.kind === "player-start");
        const start = { x: grid.left + (place.column + 0.5) * cell, y: grid.top + (place.row + 0.5) * cell };
        assert.ok(start.x > grid.area.left && start.x < grid.area.right && start.y > grid.area.top && start.y < grid.area.bottom,
            `the start at ${JSON.stringify(start)}, the area ${JSON.stringify(grid.area)}`);
        // across: the whole width in the middle where it fits; else the start in the middle,
        // or as near as the grid can come while it covers the area
        const middle = (grid.area.left + grid.area.right) / 2;
        const placed = grid.width <= grid.area.width ? Math.abs(grid.left + grid.width / 2 - middle) <= 1
            : grid.left <= grid.area.left && grid.right >= grid.area.right && (Math.abs(start.x - middle) <= 1 ||
              grid.left === grid.area.left || grid.right === grid.area.right);
        assert.ok(placed, `the grid from ${grid.left} to ${grid.right} in the area from ${grid.area.left} to ${grid.area.right}`);
        assert.equal(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth && scrollX === 0), true);
        assert.deepEqual(errors, []);
        await page.close();
    });
}

// what a visitor reads or hears of the first screen's controls, by control and attribute
const firstScreen = (page) => page.$$eval("#bar button, #bar .button, #pad button, #canvas", (found) => found
    .filter((each) => each.getClientRects().length > 0)
    .flatMap((each) => [["text", each.firstChild?.nodeType === Node.TEXT_NODE ? each.textContent.trim() : ""],
        ["title", each.title], ["aria-label", each.getAttribute("aria-label") ?? ""]]
        .filter(([, said]) => /\p{L}/u.test(said)).map(([what, said]) => [`${each.id} ${what}`, said])));

// A German browser: the page in German from its first screen, all of it its catalog's.
test("the browser's language, German, from the first screen", async () => {
    const [width, height] = PHONES[0];
    const english = await openGame(session, { width, height, screen: PHONE });
    const englishSaid = new Map(await firstScreen(english.page));
    await english.page.close();
    const { page, errors } = await openGame(session, { width, height, screen: PHONE, languages: "de-DE,de;q=0.9,en;q=0.8" });
    await until(page, () => document.documentElement.lang === "de");
    const catalog = JSON.parse(readFileSync(join(SITE, "lang", "de.json"), "utf8"));
    const germanSaid = await firstScreen(page);
    assert.deepEqual(germanSaid.map(([where]) => where), [...englishSaid.keys()]);
    for (const [where, said] of germanSaid) {
        assert.equal(said, catalog[textKey(englishSaid.get(where))], `${where}: "${englishSaid.get(where)}" said "${said}"`);
    }
    assert.deepEqual(errors, []);
    await page.close();
});

// Each of the site's languages chosen in Options on the smallest phone: the options, the bar,
// its menu, the pad, the mazes and the editor, every control a finger's size, on the screen
// and its words whole (Japanese and Chinese wrap without spaces). Arabic mirrors the page
// but not the pad: its left arrow lies left, where the game steers. The last choice outlives
// a reload.
test("every language on the smallest phone: controls whole, a finger's size, on the screen", async () => {
    const [width, height] = PHONES[0];
    const screen = { width, height, safe: { top: 0, bottom: 0, left: 0, right: 0 } };
    // a dialog scrolls, and sets its controls closer
    const dialog = { ...screen, height: Infinity };
    const { page, errors } = await openGame(session, { width, height, screen: PHONE });
    const languages = await page.evaluate(() => document.documentElement.dataset.languages.split(" "));
    assert.equal(languages.length, 12, `the site's languages: ${languages}`);
    for (const language of languages) {
        const found = [];
        const check = async (selector, on = screen, apart = APART_PX) =>
            found.push(...faults(await targets(page, selector), on, apart));
        await page.tap("#options-open");
        await page.select("#option-language", language);
        await until(page, (wanted) => document.documentElement.lang === wanted, language);
        await check("#options button, #options input, #options select", dialog, 0);
        await page.tap("#options-close");
        await check("#bar button, #bar .button, #pad button");
        await page.tap("#bar-more");
        await check("#bar-menu button, #bar-menu .button");
        await page.tap("#mazes-open");
        await page.waitForSelector("#maze-list button");
        await check("#mazes button", dialog, 0);
        await page.tap("#mazes-close");
        await page.tap("#edit");
        await page.waitForSelector("#editor:not([hidden])");
        await check("#editor-tools > button, #editor-summary");
        await page.tap("#editor-more");
        await check("#editor-menu button");
        await page.tap("#editor-close");
        const at = Object.fromEntries(await page.$$eval("#pad button, #edit, #options-open", (buttons) =>
            buttons.map((button) => [button.id, button.getBoundingClientRect().toJSON()])));
        const rtl = (await page.evaluate(() => document.documentElement.dir)) === "rtl";
        if (rtl !== (language === "ar") || at["pad-left"].x >= at["pad-right"].x || (at.edit.x > at["options-open"].x) !== rtl) {
            found.push(`written ${rtl ? "right to left" : "left to right"}, at ${JSON.stringify(at)}`);
        }
        assert.deepEqual(found, [], language);
    }
    await page.reload();
    await until(page, (last) => document.documentElement.lang === last, languages.at(-1));
    assert.deepEqual(errors, []);
    await page.close();
});
