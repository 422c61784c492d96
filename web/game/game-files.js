// The game's files, fetched for its runtime: the page names them as preloads, so the browser
// asks for them with the page's first bytes and holds each to its integrity; here the page
// takes them as they come. game.js hands them to the runtime.
import { FILES } from "../contract.js";
import { scriptURL } from "../script-urls.js";
import { toTranslate } from "../page/language.js";

// Why the game's files did not come, in words to translate (text, with values for its %s and %d).
export class FileFailure {
    constructor(text, ...values) {
        this.text = text;
        this.values = values;
    }
}

// the game's files are not the ones the page was built with: a deploy of a new version, half
// done, had the server hand out files of two builds
export const MIXED_FILES = new FileFailure(
    toTranslate("The game's files came from two versions of the site, which is being updated."));

// What went wrong with a file whose fetch failed: the browser offline or the site out of
// reach, the server's answer that was no file, or a file that is not the page's build (the
// browser refused its hash, and gives no reason; asked again, the server hands it over).
async function failureOf(file) {
    const unreachable = new FileFailure(
        toTranslate("The game's files did not come: this browser is offline, or the site cannot be reached."));
    if (!navigator.onLine) {
        return unreachable;
    }
    try {
        const response = await fetch(file, { cache: "no-store" });
        response.body?.cancel();
        return response.ok ? MIXED_FILES : new FileFailure(
            toTranslate("The game's files did not come: the server answered %1$d for %2$s."), response.status, file);
    } catch (error) {
        return unreachable;
    }
}

// The game's files as the page was built with them (its preloads): each file's size and hash.
function builtFiles() {
    return new Map([...document.querySelectorAll("link[rel=preload][data-size]")].map((link) =>
        [link.getAttribute("href"), { size: Number(link.dataset.size), integrity: link.integrity }]));
}

// A file of the game, its response once the browser has found it whole and the page's
// (an error when it is another build's); count(bytes) once it has come.
async function download(file, built, count) {
    let response;
    try {
        response = await fetch(file, { integrity: built.integrity });
    } catch (error) {
        throw await failureOf(file);
    }
    if (!response.ok) {
        throw await failureOf(file);
    }
    count(built.size);
    return response;
}

// The game's code and data as their preloads bring them: { code, data } (promises of their
// responses, or of an error when a file is another build's), and loadScript(failed), which
// adds its glue (held to its integrity too) once the runtime may take the others. Throws
// MIXED_FILES when the page names no such file. progress(percent) as the files come.
export function fetchGameFiles(progress) {
    const built = builtFiles();
    if (!Object.values(FILES).every((file) => built.has(file))) {
        throw MIXED_FILES;
    }
    const total = built.get(FILES.data).size + built.get(FILES.code).size;
    let received = 0;
    const count = (bytes) => {
        received += bytes;
        progress(Math.floor(100 * received / total));
    };
    return {
        code: download(FILES.code, built.get(FILES.code), count),
        data: download(FILES.data, built.get(FILES.data), count),
        loadScript(failed) {
            const script = document.createElement("script");
            script.src = scriptURL(FILES.script);
            script.integrity = built.get(FILES.script).integrity;
            script.addEventListener("error", () => failed(MIXED_FILES));
            document.body.appendChild(script);
        },
    };
}
