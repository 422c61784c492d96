// The game's log under the game, shown on request, and the line over the game while it
// loads or when it cannot run.
import { game, FileFailure } from "../game/game.js";
import { ERROR_PREFIX } from "../contract.js";
import { t, keepSaying } from "./language.js";
import { say } from "./sayings.js";

const logBox = document.getElementById("log");
const statusLine = document.getElementById("status");
const playAgain = document.getElementById("play-again");
// the status line's first words, in the page itself: shown with its first paint (in
// English, the page's language as written)
const LOADING = statusLine.textContent;

// The log shown follows its last line, scrolled once a frame: reading its height for every
// line would lay the page out again for every line the game writes.
let logScrollPending = false;
function scrollLog() {
    logScrollPending = false;
    logBox.scrollTop = logBox.scrollHeight;
}

function logLine(text) {
    logBox.appendChild(document.createTextNode(text + "\n"));
    if (!logBox.hidden && !logScrollPending) {
        logScrollPending = true;
        requestAnimationFrame(scrollLog);
    }
    console.log(text);
}

// A line over the game while it loads, or when it cannot run, in the visitor's words
// (words() gives it); none when empty.
export function showStatus(words) {
    keepSaying(statusLine, words, (text) => {
        statusLine.textContent = text;
        statusLine.hidden = text === "";
    });
}

// The progress, in fewer words than the first: a longer text would be a new largest paint,
// and a visitor's first picture would count as painted only once the game had come.
function showLoading(percent) {
    showStatus(() => (percent === null ? t(LOADING) : t("Loading… %d %%", percent)));
}

// the game's error line (a saying, or none), in the visitor's words
const errorLine = (error) => (error ? ERROR_PREFIX + say(error) + ". " : "");

// A feature the browser lacks ("WebGL"), after the game's error that says so, if any.
export function showMissing(feature, error = null) {
    showStatus(() => errorLine(error) +
        t("Travolk needs %s, which this browser does not have or has switched off.", feature));
}

// a mistake of the page's address (?seed=) is the game's own error; files that did not
// come are the site's or the network's, and a later reload may find them
function showFailure(failure) {
    if (failure && failure.missing) {
        showMissing(failure.missing, failure.error);
        return;
    }
    showStatus(() => (failure instanceof FileFailure ? t(failure.text, ...failure.values) + " " + t("Play again loads it afresh.")
        : t("The game stopped with an error.") + " " + errorLine(failure && failure.error) + t("Play again starts it afresh.")));
    playAgain.hidden = false;
}

export function startGameLog() {
    game.addEventListener("line", (event) => logLine(event.detail));
    game.addEventListener("loading", (event) => showLoading(event.detail));
    game.addEventListener("loaded", () => showStatus(() => ""));
    game.addEventListener("failed", (event) => showFailure(event.detail));
    document.getElementById("show-log").addEventListener("click", (event) => {
        logBox.hidden = !logBox.hidden;
        event.target.setAttribute("aria-pressed", String(!logBox.hidden));
        scrollLog();
    });
}
