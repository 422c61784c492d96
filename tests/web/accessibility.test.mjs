// The page as assistive technology reads it: axe-core finds no violation on the game's
// page, with the options or the maze editor open, or on a phone, its menus, its options
// and its editor's sheet open; there every control of the options is a finger's size.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { sharedBrowser, openGame, PHONE } from "./lib.mjs";

// axe's source, run by the test's own hand: a script element would break the page's policy
const AXE = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
const session = sharedBrowser();

// each violation as "rule: the elements it found"
async function violations(page) {
    await page.evaluate(AXE);
    const found = await page.evaluate(async () => (await axe.run(document, { resultTypes: ["violations"] })).violations
        .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(" ")).join(", ")}`));
    return found;
}

test("no violation on the page, with the editor open, or as a phone with its menus open", async () => {
    const { page } = await openGame(session);
    assert.deepEqual(await violations(page), [], "the page");
    await page.click("#options-open");
    assert.deepEqual(await violations(page), [], "the options");
    await page.keyboard.press("Escape");
    await page.click("#edit");
    await page.waitForSelector("#editor:not([hidden])");
    assert.deepEqual(await violations(page), [], "the editor");
    await page.close();
    const phone = await openGame(session, { width: 390, height: 844, screen: PHONE });
    assert.deepEqual(await violations(phone.page), [], "a phone");
    await phone.page.tap("#bar-more");
    assert.deepEqual(await violations(phone.page), [], "a phone's menu");
    await phone.page.tap("#options-open");
    assert.deepEqual(await violations(phone.page), [], "a phone's options");
    const small = await phone.page.$$eval("#options :is(button, input)", (controls) => controls
        .map((control) => ({ control, box: control.getBoundingClientRect() }))
        .filter(({ box }) => box.width < 44 || box.height < 44)
        .map(({ control, box }) => `${control.id || control.dataset.action || control.value}: ${box.width} x ${box.height}`));
    assert.deepEqual(small, [], "controls of the options smaller than 44 x 44");
    await phone.page.tap("#options-close");
    await phone.page.tap("#edit");
    await phone.page.waitForSelector("#editor:not([hidden])");
    await phone.page.tap("#editor-more");
    await phone.page.tap("#editor-summary");
    assert.deepEqual(await violations(phone.page), [], "a phone's editor, its menu and its findings");
    await phone.page.close();
});
