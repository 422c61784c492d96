// The player's options and the game's answer to them: a steady power-up, turn assist, gentle
// catches, the game's speed, the keys and the picture's size. The browser's storage keeps what the player
// chose; the game takes them as its settings file's lines, checks them by its own rules and
// answers with what it plays with, which is what the page shows.
import { CHOSEN_ACTIONS, ACTIONS, DEFAULTS, SETTINGS } from "../contract.js";
import { game } from "../game/game.js";
import { setOptions } from "../game/game-keys.js";
import { t } from "./language.js";
import { say } from "./sayings.js";

const STORAGE_KEY = "travolk-options";
// steady: null until the player chooses, the browser's reduced motion deciding meanwhile
const CHOSEN_DEFAULTS = { steady: null, assist: DEFAULTS.turnAssist, gentle: DEFAULTS.gentle, speed: DEFAULTS.speed,
    size: "whole", keys: DEFAULTS.keys };
const KEY_ACTIONS = ACTIONS.slice(0, CHOSEN_ACTIONS);

const reducedMotion = window.matchMedia("(prefers-reduced-motion: reduce)");

export const store = {
    options: structuredClone(CHOSEN_DEFAULTS),
    kept: true,    // the browser's storage took the last choice
    problem: null, // why the game does not play the options as stored (a function saying it), or null""
};

// the options kept, over the defaults; the defaults where none are, or the storage refuses
function load() {
    try {
        const stored = JSON.parse(localStorage.getItem(STORAGE_KEY) ?? "{}");
        return { ...structuredClone(CHOSEN_DEFAULTS), ...stored, keys: { ...DEFAULTS.keys, ...stored.keys } };
    } catch (error) {
        return structuredClone(CHOSEN_DEFAULTS);
    }
}

function keep() {
    try {
        localStorage.setItem(STORAGE_KEY, JSON.stringify(store.options));
        store.kept = true;
    } catch (error) {
        store.kept = false;
    }
}

export const steady = (chosen = store.options) => chosen.steady ?? reducedMotion.matches;

// the options as the game's settings lines
function settingsLines(chosen) {
    return [`${SETTINGS.steadyPower}=${steady(chosen) ? 1 : 0}`, `${SETTINGS.turnAssist}=${chosen.assist ? 1 : 0}`,
        `${SETTINGS.gentle}=${chosen.gentle ? 1 : 0}`, `${SETTINGS.speed}=${chosen.speed}`, ...KEY_ACTIONS.map((action) => `${SETTINGS.keys[action]}=${chosen.keys[action]}`)]
        .join("\n") + "\n";
}

// The options to the game; its answer: what it plays with, and why not as asked (see
// setOptions). Null before the game answers.
export function apply(chosen = store.options) {
    return game.ready ? setOptions(settingsLines(chosen)) : null;
}

// The options in force made the game's: what the game plays with replaces what it refused.
function follow(inForce) {
    if (inForce) {
        Object.assign(store.options, { assist: inForce.turnAssist, gentle: inForce.gentle, speed: inForce.speed,
            keys: inForce.keys });
        store.problem = inForce.problems.length === 0 ? null
            : () => t("The game plays its defaults for what it does not take: %s.", inForce.problems.map(say).join("; "));
    }
}

// A choice made: kept, applied, what the game took shown.
export function choose(change) {
    Object.assign(store.options, change);
    keep();
    follow(apply());
}

// keys tried: true when the game takes them (then they are chosen); else its problem said
export function tryKeys(keys) {
    const inForce = apply({ ...store.options, keys });
    if (inForce.problems.length === 0) {
        choose({ keys });
        return true;
    }
    follow(apply());
    store.problem = () => inForce.problems.map(say).join("; ");
    return false;
}

export const pictureFills = () => store.options.size === "fill";

// the options kept, given to the game once its start-up is over (before its first step),
// and the browser's reduced motion followed while the player has not chosen
export function startOptionStore() {
    store.options = load();
    reducedMotion.addEventListener("change", () => apply());
    game.addEventListener("started", () => follow(apply()));
}
