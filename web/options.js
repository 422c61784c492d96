// The player's options: a steady power-up, turn assist, the game's speed, the keys and the
// picture's size. The Options dialog chooses them; each applies at once, without ending the
// game, and the browser's storage keeps them. The game takes them as its settings file's
// lines, and checks the keys by its own rules.
import { game, setOptions, keyName, holdGame, tapKey, controlRules } from "./game.js";

const STORAGE_KEY = "travolk-options";
const ACTIONS = ["up", "down", "left", "right", "pause"];
// steady: null until the player chooses, the browser's reduced motion deciding meanwhile
const DEFAULTS = { steady: null, assist: false, speed: 100, size: "whole",
    keys: { up: "w", down: "s", left: "a", right: "d", pause: "p" } };
const NOT_KEPT = "This browser does not keep options for this page: they hold until it closes.";

const reducedMotion = window.matchMedia("(prefers-reduced-motion: reduce)");
const dialog = document.getElementById("options");
const note = document.getElementById("options-note");
const steadyBox = document.getElementById("option-steady");
const assistBox = document.getElementById("option-assist");
const speedInput = document.getElementById("option-speed");
const speedShown = document.getElementById("option-speed-value");
const keyButtons = [...dialog.querySelectorAll("button[data-action]")];
const pauseButton = document.getElementById("bar-pause");
const keysSaid = document.getElementById("game-keys");

let options = structuredClone(DEFAULTS);
let kept = true;       // the browser's storage took the last choice
let choosing = null;   // the key button waiting for a key

// the options kept, over the defaults; the defaults where none are, or the storage refuses
function load() {
    try {
        const stored = JSON.parse(localStorage.getItem(STORAGE_KEY) ?? "{}");
        return { ...structuredClone(DEFAULTS), ...stored, keys: { ...DEFAULTS.keys, ...stored.keys } };
    } catch (error) {
        return structuredClone(DEFAULTS);
    }
}

function keep() {
    try {
        localStorage.setItem(STORAGE_KEY, JSON.stringify(options));
        kept = true;
    } catch (error) {
        kept = false;
    }
}

const steady = (chosen) => chosen.steady ?? reducedMotion.matches;

// the options as the game's settings lines
function settingsLines(chosen) {
    return [`steady_power=${steady(chosen) ? 1 : 0}`, `turn_assist=${chosen.assist ? 1 : 0}`, `speed=${chosen.speed}`,
        ...ACTIONS.map((action) => `key_${action}=${chosen.keys[action]}`)].join("\n") + "\n";
}

// The options to the game; what it cannot take, or "".
function apply(chosen = options) {
    return game.ready ? setOptions(settingsLines(chosen)) : "";
}

// the keys in force, for a screen reader and on the key buttons
function showKeys() {
    const { up, down, left, right, pause } = options.keys;
    keysSaid.textContent = `Steer with ${up}, ${left}, ${down} and ${right}, or the arrow keys; ` +
        `${pause} pauses and goes on; Escape ends the game.`;
    for (const button of keyButtons) {
        button.querySelector(".key").textContent = options.keys[button.dataset.action];
    }
}

function say(text) {
    note.textContent = text || (kept ? "" : NOT_KEPT);
}

// A choice made: kept, applied, shown.
function choose(change) {
    Object.assign(options, change);
    keep();
    say(apply());
    showKeys();
}

function showChoices() {
    steadyBox.checked = steady(options);
    assistBox.checked = options.assist;
    speedInput.value = options.speed;
    speedShown.textContent = options.speed + " %";
    dialog.querySelector(`input[name="size"][value="${options.size}"]`).checked = true;
    showKeys();
    say("");
}

// The key pressed while a key button waits: the action's key if the game can see it and
// takes it; Escape lets the button stop waiting.
function takeKey(event) {
    event.preventDefault();
    const button = choosing;
    stopChoosing();
    if (event.key === "Escape") {
        return;
    }
    const name = keyName(event);
    const keys = { ...options.keys, [button.dataset.action]: name };
    const problem = name === "" ? "The game cannot see that key." : apply({ ...options, keys });
    if (problem !== "") {
        apply();
        say(problem);
    } else {
        choose({ keys });
    }
}

function stopChoosing() {
    if (choosing) {
        choosing.setAttribute("aria-pressed", "false");
        choosing = null;
    }
}

function startChoosing(button) {
    stopChoosing();
    choosing = button;
    button.setAttribute("aria-pressed", "true");
    say(`Press the key for ${button.dataset.action}.`);
}

// While the dialog is open, the page's keys are the dialog's: true when it took this one.
export function handleOptionsKey(event) {
    if (!dialog.open) {
        return false;
    }
    if (choosing) {
        takeKey(event);
    }
    return true;
}

export const pictureFills = () => options.size === "fill";
export const pauseKeyName = () => options.keys.pause;
export const optionsOpen = () => dialog.open;

function openDialog() {
    showChoices();
    holdGame("options", true);
    dialog.showModal();
}

// the Pause button says what it does next
function showPause() {
    pauseButton.textContent = game.paused ? "Go on" : "Pause";
    pauseButton.setAttribute("aria-pressed", String(game.paused));
    pauseButton.disabled = !game.running;
}

// sizeChanged: what the page does when the picture's size changes
export function startOptions(sizeChanged) {
    options = load();
    document.getElementById("options-open").addEventListener("click", openDialog);
    dialog.addEventListener("close", () => {
        stopChoosing();
        holdGame("options", false);
        document.getElementById("canvas").focus();
    });
    // Escape stops a key button waiting, and only then closes the dialog
    dialog.addEventListener("cancel", (event) => {
        if (choosing) {
            event.preventDefault();
        }
    });
    steadyBox.addEventListener("change", () => choose({ steady: steadyBox.checked }));
    assistBox.addEventListener("change", () => choose({ assist: assistBox.checked }));
    speedInput.addEventListener("input", () => {
        speedShown.textContent = speedInput.value + " %";
        choose({ speed: Number(speedInput.value) });
    });
    for (const radio of dialog.querySelectorAll('input[name="size"]')) {
        radio.addEventListener("change", () => {
            choose({ size: radio.value });
            sizeChanged();
        });
    }
    for (const button of keyButtons) {
        button.addEventListener("click", () => (choosing === button ? stopChoosing() : startChoosing(button)));
    }
    document.getElementById("option-default-keys").addEventListener("click", () => choose({ keys: { ...DEFAULTS.keys } }));
    reducedMotion.addEventListener("change", () => apply());
    pauseButton.addEventListener("click", () => tapKey(controlRules().keys.pause));
    for (const type of ["ready", "play", "ended", "failed"]) {
        game.addEventListener(type, showPause);
    }
    game.addEventListener("ready", () => apply());
    showKeys();
    showPause();
}
