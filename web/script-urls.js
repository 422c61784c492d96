// The page's policy lets a script's address reach the DOM only as a trusted value made by
// the page's own Trusted Types policy, named "travolk" there: this is that policy, and it
// makes one only of the game's own scripts. Where a browser has no Trusted Types, the same
// check gives back the plain address.
import { FILES } from "./contract.js";

const GAME_SCRIPTS = new Set([FILES.script, "service-worker.js"]);

function gameScript(url) {
    if (!GAME_SCRIPTS.has(url)) {
        throw new TypeError(`Not a script of the game: ${url}`);
    }
    return url;
}

const policy = globalThis.trustedTypes ? globalThis.trustedTypes.createPolicy("travolk", { createScriptURL: gameScript }) : null;

// the address of one of the game's scripts, as the DOM takes it
export function scriptURL(url) {
    return policy ? policy.createScriptURL(url) : gameScript(url);
}
