// node catalog.mjs TEMPLATE CATALOG OUTPUT: a language's catalog for the page, as the page
// reads it (web/page/language.js): a JSON object of each text of the page's template (TEMPLATE)
// that the translators' catalog (CATALOG, a .po file) translates, by the text's key, to its
// translation, or to its forms where it counts things. A text left untranslated or fuzzy
// stays out, so the page says it in English rather than in nothing. Under the key "" it
// holds the language's rule for counting (PLURAL_KEY in web/page/language.js): the form of each
// count from 0 to 199, one digit each, as the catalog's Plural-Forms gives it.
import { readFileSync, writeFileSync, mkdirSync } from "node:fs";
import { dirname } from "node:path";
import { textKey } from "../../web/page/text-key.js";

// the entries of a .po file: { id, forms: [text, ...], fuzzy }
function entries(path) {
    const found = [];
    for (const block of readFileSync(path, "utf8").split(/\n\s*\n/)) {
        const entry = { id: null, forms: [], fuzzy: /^#,.*\bfuzzy\b/m.test(block) };
        let target = null;
        for (const line of block.split("\n")) {
            const keyword = /^(msgid|msgid_plural|msgstr(?:\[(\d+)\])?) (".*")$/.exec(line);
            const more = /^(".*")$/.exec(line);
            if (keyword) {
                target = keyword[1] === "msgid" ? "id" : keyword[1] === "msgid_plural" ? null : Number(keyword[2] ?? 0);
                if (target === "id") {
                    entry.id = JSON.parse(keyword[3]);
                } else if (target !== null) {
                    entry.forms[target] = JSON.parse(keyword[3]);
                }
            } else if (more && target !== null) {
                if (target === "id") {
                    entry.id += JSON.parse(more[1]);
                } else {
                    entry.forms[target] += JSON.parse(more[1]);
                }
            }
        }
        if (entry.id) {
            found.push(entry);
        }
    }
    return found;
}

// The catalog's Plural-Forms, evaluated for the counts 0 to 199: beyond them the rules of
// languages repeat with the last two digits, as the page reads them. The expression is the
// project's own catalog's, C's syntax, which JavaScript shares.
function pluralRule(path) {
    const header = /"Plural-Forms: *nplurals=(\d+); *plural=([^;"]+);/.exec(readFileSync(path, "utf8"));
    const forms = header ? Number(header[1]) : 2;
    const form = new Function("n", `return Number(${header ? header[2] : "n != 1"});`);
    return Array.from({ length: 200 }, (_, count) => {
        const chosen = form(count);
        if (!(chosen >= 0 && chosen < forms && chosen < 10)) {
            console.error(`${path}: the plural form of ${count} is ${chosen}, not one of its ${forms}`);
            process.exit(1);
        }
        return chosen;
    }).join("");
}

const [template, catalog, output] = process.argv.slice(2);
const pageTexts = new Map(entries(template).map((entry) => [textKey(entry.id), entry.id]));
if (pageTexts.size !== entries(template).length) {
    console.error(`${template}: two of the page's texts share a key`);
    process.exit(1);
}
const words = { "": pluralRule(catalog) };
for (const { id, forms, fuzzy } of entries(catalog)) {
    if (pageTexts.get(textKey(id)) === id && !fuzzy && forms.length > 0 && forms.every((form) => form !== "")) {
        words[textKey(id)] = forms.length === 1 ? forms[0] : forms;
    }
}
mkdirSync(dirname(output), { recursive: true });
writeFileSync(output, JSON.stringify(words));
