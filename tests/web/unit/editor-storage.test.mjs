// The editor's kept maze and its parent are one pair, whatever the storage refuses.
import { test } from "node:test";
import assert from "node:assert/strict";

// a storage of at most LIMIT characters, as a browser's that is full
const LIMIT = 100;
const items = new Map();
globalThis.localStorage = {
    getItem: (key) => (items.has(key) ? items.get(key) : null),
    setItem: (key, value) => {
        const others = [...items].filter(([other]) => other !== key).reduce((sum, [, text]) => sum + text.length, 0);
        if (others + value.length > LIMIT) {
            throw new Error("QuotaExceededError");
        }
        items.set(key, value);
    },
};
globalThis.document = { cookie: "" };
const { keepMaze, keptMaze, sharedMazes } = await import("../../../web/editor/editor-storage.js");
const keptParent = () => sharedMazes.kept().parent;

test("the maze and its parent stay one pair when the storage is full", () => {
    assert.equal(keepMaze("A".repeat(20), "P"), true);
    assert.equal(keepMaze("B".repeat(90), "A".repeat(20)), false, "too large for what is left");
    assert.equal(keptMaze(), "A".repeat(20));
    assert.equal(keptParent(), "P", "the parent of the maze kept, not of the one refused");
    items.set("travolk-editor-maze", "an older version's maze");
    assert.deepEqual([keptMaze(), keptParent()], ["an older version's maze", null]);
});
