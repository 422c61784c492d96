// The page in the visitor's language: catalogs as the build makes them from translators'
// files, counted things in each language's forms, choices in the order made, the script's
// texts said again at each change, and what the game tells a player said from the site's
// own German catalog.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

const SOURCE = join(import.meta.dirname, "..", "..", "..");
const work = mkdtempSync(join(tmpdir(), "travolk-language-"));

// a language's catalog as the build makes it, from a translators' file with its plural rule
function catalog(language, pluralForms, entries) {
    const po = join(work, `${language}.po`);
    const template = join(work, "page.pot");
    const header = `msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n`;
    writeFileSync(po, header + `"Plural-Forms: ${pluralForms}\\n"\n\n` + entries.map(({ id, plural, forms }) =>
        `msgid ${JSON.stringify(id)}\n` + (plural ? `msgid_plural ${JSON.stringify(plural)}\n` +
            forms.map((form, i) => `msgstr[${i}] ${JSON.stringify(form)}`).join("\n") : `msgstr ${JSON.stringify(forms[0])}`)).join("\n\n") + "\n");
    writeFileSync(template, header + "\n" + entries.map(({ id, plural }) =>
        `msgid ${JSON.stringify(id)}\n` + (plural ? `msgid_plural ${JSON.stringify(plural)}\nmsgstr[0] ""\nmsgstr[1] ""` : `msgstr ""`)).join("\n\n") + "\n");
    const output = join(work, `${language}.json`);
    execFileSync("node", [join(SOURCE, "tools", "catalog", "catalog.mjs"), template, po, output]);
    return readFileSync(output, "utf8");
}

const ERRORS = { id: "%d error", plural: "%d errors" };
const CATALOGS = {
    // three forms, as Polish counts: 1; 2-4, 22-24, ...; the rest
    pl: catalog("pl", "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
        [{ ...ERRORS, forms: ["%d błąd", "%d błędy", "%d błędów"] }, { id: "Options", forms: ["Opcje"] }]),
    fr: catalog("fr", "nplurals=2; plural=(n > 1);", [{ ...ERRORS, forms: ["%d erreur", "%d erreurs"] }, { id: "Options", forms: ["Options"] }]),
    de: readFileSync(join(process.env.TRAVOLK_SITE, "lang", "de.json"), "utf8"),
};

// a page with no text of its own, and a network whose catalogs arrive when the test says
const arrivals = [];
globalThis.fetch = (address) => new Promise((resolve) => arrivals.push({ address, arrive: () =>
    resolve({ ok: true, json: async () => JSON.parse(CATALOGS[/lang\/(.*)\.json/.exec(address)[1]]) }) }));
globalThis.NodeFilter = { SHOW_TEXT: 4, FILTER_ACCEPT: 1, FILTER_REJECT: 2 };
globalThis.document = {
    documentElement: { dataset: { languages: "de fr pl" }, lang: "en" },
    body: { querySelectorAll: () => [] },
    createTreeWalker: () => ({ nextNode: () => null }),
};
const stored = new Map();
globalThis.localStorage = { getItem: (key) => stored.get(key) ?? null, setItem: (key, value) => stored.set(key, value) };
Object.defineProperty(globalThis, "navigator", { value: { languages: ["en"] }, configurable: true });
const fromSite = (module) => import(pathToFileURL(join(process.env.TRAVOLK_MODULES, module)).href);
const { t, tn, chooseLanguage, keepSaying } = await fromSite("page/language.js");
const { say, sayFinding } = await fromSite("page/sayings.js");
const { SAYINGS } = await fromSite("contract.js");

async function speak(language) {
    const spoken = chooseLanguage(language);
    arrivals.shift().arrive();
    await spoken;
}

test("counted things take each language's forms, as its catalog's rule chooses them", async () => {
    const cases = [
        ["pl", { 1: "1 błąd", 2: "2 błędy", 5: "5 błędów", 12: "12 błędów", 22: "22 błędy", 112: "112 błędów", 1022: "1022 błędy" }],
        ["fr", { 0: "0 erreur", 1: "1 erreur", 2: "2 erreurs" }],
        ["de", { 0: "0 Fehler", 1: "1 Fehler", 7: "7 Fehler" }],
    ];
    for (const [language, said] of cases) {
        await speak(language);
        for (const [count, words] of Object.entries(said)) {
            assert.equal(tn("%d error", "%d errors", Number(count)), words, `${language}, ${count}`);
        }
    }
    assert.equal(t("%2$s before %1$s, %%", "one", "two"), "two before one, %");
});

test("a choice made before the last one's catalog came is the one shown, and the script's texts follow", async () => {
    const shown = { textContent: "" };
    keepSaying(shown, () => t("Options"));
    const french = chooseLanguage("fr");
    const german = chooseLanguage("de");
    const [forFrench, forGerman] = arrivals.splice(0);
    forGerman.arrive();
    await german;
    forFrench.arrive();
    await french;
    assert.equal(document.documentElement.lang, "de");
    assert.equal(stored.get("travolk-language"), "de");
    assert.equal(shown.textContent, "Optionen");
    await speak("pl");
    assert.equal(shown.textContent, "Opcje");
});

test("a finding and an option's problem in German, and every saying translated", async () => {
    await speak("de");
    assert.equal(sayFinding({ row: 7, column: 12, error: false, saying: { code: "dead-end", values: [] } }),
        "8:13: Warnung: eine Sackgasse");
    assert.equal(sayFinding({ row: 1, column: 1, error: true, saying: { code: "pellets-unreachable", values: ["11"] } }),
        "2:2: Fehler: eine Pille, die der Spieler vom Start aus nicht erreicht, und 11 weitere mit ihr eingemauert");
    assert.equal(say({ code: "keys-shared", values: ["key_up", "key_down", "s"] }), "key_up und key_down teilen sich die Taste s");
    assert.deepEqual(Object.values(SAYINGS).filter((words) => t(words) === words), [], "untranslated");
});
