// The maze files kept for the Mazes list: whatever storage holds is listed only where it is
// a maze, the last played comes first, each once, and only the last few stay.
import { test } from "node:test";
import assert from "node:assert/strict";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

const stored = new Map();
globalThis.localStorage = { getItem: (key) => stored.get(key) ?? null, setItem: (key, value) => stored.set(key, value) };
const { playedMazes, keepPlayedMaze } = await import(pathToFileURL(join(process.env.TRAVOLK_MODULES, "page/maze-store.js")).href);

test("storage's hostile values list nothing; mazes come last played first, once each, eight at most", () => {
    for (const value of ["{", "null", "{\"name\":\"a\"}", "[1, null, {\"name\": 2, \"text\": \"X\"}]",
        JSON.stringify([{ name: "huge", text: "X".repeat(5000) }])]) {
        stored.set("travolk-played-mazes", value);
        assert.deepEqual(playedMazes(), [], value.slice(0, 40));
    }
    for (let i = 0; i < 10; i++) {
        keepPlayedMaze(`maze ${i}`, `text ${i}`);
    }
    keepPlayedMaze("again", "text 5");
    assert.deepEqual(playedMazes().map(({ name }) => name),
        ["again", "maze 9", "maze 8", "maze 7", "maze 6", "maze 4", "maze 3", "maze 2"]);
});
