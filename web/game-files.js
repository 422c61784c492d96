// The game's files, fetched for its runtime: its code and data side by side as soon as the
// page asks, each checked against the page's stamp, then its glue script. game.js hands
// them to the runtime.
import { FILES } from "./contract.js";
import { scriptURL } from "./script-urls.js";

// what the page says when the game's files are not the ones it was built with: a deploy of a
// new version, half done, had the server hand out files of two builds
export const MIXED_FILES = "The game's files came from two versions of the site, which is being updated.";

// The game's files as the page was built with them (its stamp): each file's size and hash.
function builtFiles() {
    return new Map([...document.querySelectorAll('meta[name="travolk-file"]')].map((meta) => {
        const [file, size, integrity] = meta.content.split(" ");
        return [file, { size: Number(size), integrity }];
    }));
}

// True when the bytes are those the hash names. Only a page served securely (https, or
// this machine) can hash; elsewhere there is no worker to mix builds either.
async function matches(bytes, integrity) {
    if (!globalThis.crypto?.subtle) {
        return true;
    }
    const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
    return "sha256-" + btoa(String.fromCharCode(...digest)) === integrity;
}

// A file of the game fetched whole, counting its bytes as they come: its bytes, or an error
// when it is another build's.
async function download(file, built, count) {
    const response = await fetch(file);
    if (!response.ok) {
        throw new Error(file + ": " + response.status);
    }
    const chunks = [];
    for (const reader = response.body.getReader(); ;) {
        const { done, value } = await reader.read();
        if (done) {
            break;
        }
        chunks.push(value);
        count(value.length);
    }
    const bytes = await new Blob(chunks).arrayBuffer();
    if (!(await matches(bytes, built.integrity))) {
        throw MIXED_FILES;
    }
    return bytes;
}

// The game's data and code fetched side by side and checked against the page's stamp:
// { code, data } (promises of their bytes, or of an error when a file is another build's),
// and loadScript(failed), which adds its glue (checked by the browser) once the runtime may
// take the others. Throws MIXED_FILES when the page's stamp lacks a file. progress(percent)
// as the bytes come.
export function fetchGameFiles(progress) {
    const built = builtFiles();
    if (!Object.values(FILES).every((file) => built.has(file))) {
        throw MIXED_FILES;
    }
    const total = built.get(FILES.data).size + built.get(FILES.code).size;
    let received = 0;
    const count = (bytes) => {
        received += bytes;
        progress(Math.min(100, Math.floor(100 * received / total)));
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
