// The page in the visitor's language: the one chosen in Options, or else the first of the
// browser's languages that the site has a catalog for; English, the page's own, where none
// is. A catalog is a file of its own (lang/TAG.json, made from the translators' catalogs),
// fetched only for its language. The page's texts are written in English: the script says
// each through t(), and the texts of the page itself are translated where they stand.
import { textKey } from "./text-key.js";

const CHOICE_KEY = "travolk-language";
const ENGLISH = "en";
// the site's languages written right to left, by their first subtag: the page mirrors for them
const RIGHT_TO_LEFT = ["ar"];
// the languages with a catalog, as the build lists them on the page ("de es fr pt-BR")
export const siteLanguages = () => document.documentElement.dataset.languages.split(" ").filter(Boolean);
// the attributes of the page's elements that a visitor reads or hears
const SAID_ATTRIBUTES = ["title", "aria-label"];

let catalog = new Map();
let current = ENGLISH;
// the texts the script shows, each said again in every new language: by element, its words
// (the text in the current language) and how the text is shown in it
const shownTexts = new Map();
// each text node and attribute of the page as the page wrote it, in English
const written = new WeakMap();
const listeners = new EventTarget();

// The visitor's words for text, its %s and %d (or %1$s, %2$d, ...) filled with values in
// their order and %% a %; text itself, filled, where the language has no words for it.
export function t(text, ...values) {
    const said = (catalog.size > 0 && catalog.get(textKey(text))) || text;
    let next = 0;
    return said.replace(/%%|%(?:(\d+)\$)?[sd]/g, (directive, position) =>
        directive === "%%" ? "%" : String(values[position ? position - 1 : next++]));
}

// marks a text for the translators that the script says later, through t()
export const toTranslate = (text) => text;

// a catalog's rule for counting: the form of each count from 0 to 199, a digit each; past
// them the rules of languages repeat with the count's last two digits
const PLURAL_KEY = "";
function pluralForm(rule, count) {
    return Number(rule[count < rule.length ? count : 100 + (count % 100)]);
}

// The words for count things: text (one thing) or plural (more, or none) in English, and in
// another language its form for the count, as its catalog's rule chooses; the count for %d.
export function tn(text, plural, count) {
    const forms = catalog.get(textKey(text));
    const said = Array.isArray(forms) ? forms[Math.min(pluralForm(catalog.get(PLURAL_KEY), count), forms.length - 1)]
        : count === 1 ? text : plural;
    return said.replace("%d", String(count));
}

// the site's language for a browser's language tag, or null
function siteLanguage(tag) {
    const wanted = tag.toLowerCase();
    if (wanted.split("-")[0] === ENGLISH) {
        return ENGLISH;
    }
    const languages = siteLanguages();
    return languages.find((language) => language.toLowerCase() === wanted)
        ?? languages.find((language) => language.split("-")[0] === wanted.split("-")[0]) ?? null;
}

// "" when the visitor has not chosen, the browser's languages deciding
export function chosenLanguage() {
    try {
        return localStorage.getItem(CHOICE_KEY) ?? "";
    } catch (error) {
        return "";
    }
}

function browserLanguage() {
    for (const tag of navigator.languages ?? [navigator.language]) {
        const language = siteLanguage(tag);
        if (language) {
            return language;
        }
    }
    return ENGLISH;
}

export const currentLanguage = () => current;

// a language's name in itself ("Deutsch"), for the choice; its tag where the browser has
// no names of languages
export const languageName = (language) =>
    "DisplayNames" in Intl ? new Intl.DisplayNames([language], { type: "language" }).of(language) : language;

function translateText(node) {
    if (!written.has(node)) {
        written.set(node, node.nodeValue);
    }
    const english = written.get(node);
    const words = english.trim().replace(/\s+/g, " ");
    node.nodeValue = english.replace(english.trim(), () => t(words));
}

function translateAttributes(element) {
    const english = written.get(element) ?? Object.fromEntries(SAID_ATTRIBUTES
        .filter((name) => element.hasAttribute(name)).map((name) => [name, element.getAttribute(name)]));
    written.set(element, english);
    for (const [name, text] of Object.entries(english)) {
        element.setAttribute(name, t(text));
    }
}

// the page's own texts in the current language, and its lang and direction
function translatePage() {
    document.documentElement.lang = current;
    document.documentElement.dir = RIGHT_TO_LEFT.includes(current.split("-")[0]) ? "rtl" : "ltr";
    const texts = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT, (node) =>
        /\p{L}/u.test(node.nodeValue) && !node.parentElement.closest("script, style, pre")
            ? NodeFilter.FILTER_ACCEPT : NodeFilter.FILTER_REJECT);
    for (let node = texts.nextNode(); node; node = texts.nextNode()) {
        translateText(node);
    }
    for (const element of document.body.querySelectorAll(SAID_ATTRIBUTES.map((name) => `[${name}]`).join(","))) {
        translateAttributes(element);
    }
}

const catalogFile = (language) => `lang/${language}.json`;

async function fetchCatalog(language) {
    if (language === ENGLISH) {
        return new Map();
    }
    try {
        const response = await fetch(catalogFile(language));
        return response.ok ? new Map(Object.entries(await response.json())) : new Map();
    } catch (error) {
        return new Map();
    }
}

// The page in language ("" for the browser's choice); the texts the script keeps on show
// are said again at "change". Choices take effect in the order made: a catalog that arrives
// after a later choice was made is let go.
let choices = 0;
async function speak(language) {
    const wanted = language || browserLanguage();
    const choice = ++choices;
    const words = await fetchCatalog(wanted);
    if (choice !== choices) {
        return;
    }
    current = words.size > 0 ? wanted : ENGLISH;
    catalog = words;
    translatePage();
    for (const { words, show } of shownTexts.values()) {
        show(words());
    }
    listeners.dispatchEvent(new Event("change"));
}

// Shows element's words() (its text in the current language) now, and again in each new
// language until other words are shown in it; show(text) shows it (as the element's text by
// default).
export function keepSaying(element, words, show = (text) => (element.textContent = text)) {
    shownTexts.set(element, { words, show });
    show(words());
}

// a text the script keeps on show said again in each new language
export const onLanguageChange = (listener) => listeners.addEventListener("change", listener);

// the visitor's choice of language, "" for the browser's; remembered where the browser can
export function chooseLanguage(language) {
    try {
        if (language) {
            localStorage.setItem(CHOICE_KEY, language);
        } else {
            localStorage.removeItem(CHOICE_KEY);
        }
    } catch (error) {
        // held until the page closes
    }
    return speak(language);
}

// Asks again for the catalog in use, for the offline worker that has just taken the page
// (the first ask, before it, went past it).
export function askCatalogAgain() {
    if (current !== ENGLISH) {
        fetch(catalogFile(current)).catch(() => {});
    }
}

// An English page stays as it is written, and fetches nothing.
export function startLanguage() {
    const language = chosenLanguage() || browserLanguage();
    return language === ENGLISH ? Promise.resolve() : speak(language);
}
