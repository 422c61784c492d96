// What the game tells a player, said from the site's own German catalog: every word of a
// finding and of a problem with the options in German, the game's values in their places.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

const fromSite = (module) => import(pathToFileURL(join(process.env.TRAVOLK_MODULES, module)).href);
const { SAYINGS } = await fromSite("contract.js");
globalThis.fetch = async () => ({ ok: true, json: async () => JSON.parse(readFileSync(join(process.env.TRAVOLK_SITE, "lang", "de.json"), "utf8")) });
globalThis.NodeFilter = { SHOW_TEXT: 4 };
globalThis.document = {
    documentElement: { dataset: { languages: "de" } },
    body: { querySelectorAll: () => [] },
    createTreeWalker: () => ({ nextNode: () => null }),
};
globalThis.localStorage = { getItem: () => null, setItem: () => {} };
const { chooseLanguage, t } = await fromSite("page/language.js");
const { say, sayFinding } = await fromSite("page/sayings.js");

test("a finding and an option's problem in German, and every saying translated", async () => {
    await chooseLanguage("de");
    assert.equal(sayFinding({ row: 7, column: 12, error: false, saying: { code: "dead-end", values: [] } }),
        "8:13: Warnung: eine Sackgasse");
    assert.equal(sayFinding({ row: 1, column: 1, error: true, saying: { code: "pellets-unreachable", values: ["11"] } }),
        "2:2: Fehler: eine Pille, die der Spieler vom Start aus nicht erreicht, und 11 weitere mit ihr eingemauert");
    assert.equal(say({ code: "keys-shared", values: ["key_up", "key_down", "s"] }), "key_up und key_down teilen sich die Taste s");
    const untranslated = Object.values(SAYINGS).filter((words) => t(words) === words);
    assert.deepEqual(untranslated, []);
});
