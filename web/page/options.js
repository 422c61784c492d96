// The Options dialog: each choice applies at once, without ending the game, which is held
// while the dialog is open. A key button waits for the key to press; the game names it and
// says whether it takes it. The dialog and the game's key description show what the game
// plays with.
import { ACTION, DEFAULTS, SPEED } from "../contract.js";
import { game, holdGame } from "../game/game.js";
import { keyName } from "../game/game-keys.js";
import { store, steady, choose, tryKeys } from "./option-store.js";
import { t, toTranslate, siteLanguages, languageName, chosenLanguage, chooseLanguage, onLanguageChange, keepSaying }
    from "./language.js";


const dialog = document.getElementById("options");
const note = document.getElementById("options-note");
const steadyBox = document.getElementById("option-steady");
const assistBox = document.getElementById("option-assist");
const gentleBox = document.getElementById("option-gentle");
const speedInput = document.getElementById("option-speed");
const speedShown = document.getElementById("option-speed-value");
const keyButtons = [...dialog.querySelectorAll("button[data-action]")];
const languageChoice = document.getElementById("option-language");
const keysSaid = document.getElementById("game-keys");

let choosing = null;   // the key button waiting for a key
// the actions as the note while a key button waits names them
const ACTION_WORDS = { [ACTION.UP]: toTranslate("up"), [ACTION.DOWN]: toTranslate("down"),
    [ACTION.LEFT]: toTranslate("left"), [ACTION.RIGHT]: toTranslate("right"), [ACTION.PAUSE]: toTranslate("pause") };

// the keys in force, for a screen reader and on the key buttons
function showKeys() {
    const { up, down, left, right, pause } = game.keys;
    keysSaid.textContent = t("Steer with %1$s, %2$s, %3$s and %4$s, or the arrow keys; %5$s pauses and goes on; Escape ends the game.",
        up, left, down, right, pause);
    for (const button of keyButtons) {
        button.querySelector(".key").textContent = game.keys[button.dataset.action];
    }
}

// the note under the options: words() where given, else why the game does not play the
// options as stored, else that they are not kept
function say(words = null) {
    keepSaying(note, () => (words && words()) || (store.problem && store.problem())
        || (store.kept ? "" : t("This browser does not keep options for this page: they hold until it closes.")));
}

function showChoices() {
    steadyBox.checked = steady();
    assistBox.checked = store.options.assist;
    gentleBox.checked = store.options.gentle;
    speedInput.value = store.options.speed;
    speedShown.textContent = store.options.speed + " %";
    dialog.querySelector(`input[name="size"][value="${store.options.size}"]`).checked = true;
    showKeys();
}

// a choice made, and what the game took shown with its problem, if any
function chosen(change) {
    choose(change);
    showChoices();
    say();
}

// The key pressed while a key button waits: the action's key if the game can see it and
// takes it (which it says only once it has loaded); Escape lets the button stop waiting.
function takeKey(event) {
    event.preventDefault();
    const button = choosing;
    stopChoosing();
    if (event.key === "Escape") {
        return;
    }
    if (!game.ready) {
        say(() => t("The game names the keys once it has loaded."));
        return;
    }
    const name = keyName(event);
    if (name === "") {
        say(() => t("The game cannot see that key."));
    } else if (tryKeys({ ...store.options.keys, [button.dataset.action]: name })) {
        showChoices();
        say();
    } else {
        say();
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
    say(() => t("Press the key for %s.", t(ACTION_WORDS[button.dataset.action])));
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

export const optionsOpen = () => dialog.open;

function openDialog() {
    listLanguages();
    showChoices();
    say();
    holdGame("options", true);
    dialog.showModal();
}

// sizeChanged: what the page does when the picture's size changes
export function startOptions(sizeChanged) {
    speedInput.min = SPEED.min;
    speedInput.max = SPEED.max;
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
    steadyBox.addEventListener("change", () => chosen({ steady: steadyBox.checked }));
    assistBox.addEventListener("change", () => chosen({ assist: assistBox.checked }));
    gentleBox.addEventListener("change", () => chosen({ gentle: gentleBox.checked }));
    speedInput.addEventListener("input", () => chosen({ speed: Number(speedInput.value) }));
    for (const radio of dialog.querySelectorAll('input[name="size"]')) {
        radio.addEventListener("change", () => {
            chosen({ size: radio.value });
            sizeChanged();
        });
    }
    for (const button of keyButtons) {
        button.addEventListener("click", () => (choosing === button ? stopChoosing() : startChoosing(button)));
    }
    document.getElementById("option-default-keys").addEventListener("click", () => chosen({ keys: { ...DEFAULTS.keys } }));
    game.addEventListener("keys", showKeys);
    showKeys();
    startLanguageChoice();
}

// English and each language of the site, by its own name, listed when the dialog first
// opens (until then the list holds the browser's choice alone): the browser's names of
// languages take it most of a frame to load
function listLanguages() {
    if (languageChoice.options.length > 1) {
        return;
    }
    for (const language of ["en", ...siteLanguages()]) {
        languageChoice.add(new Option(languageName(language), language));
    }
    languageChoice.value = chosenLanguage();
}

function startLanguageChoice() {
    languageChoice.addEventListener("change", () => chooseLanguage(languageChoice.value));
    onLanguageChange(showKeys);
}
