// The page around the browser game: it starts each of its parts and routes the keys.
import { game, loadGame } from "./game/game.js";
import { startGameLog, showStatus, showMissing } from "./page/game-log.js";
import { startStage, fitCanvas, toggleFullscreen, isFullscreenKey } from "./page/stage.js";
import { startMazes, newGame } from "./page/mazes.js";
import { startControls } from "./page/controls.js";
import { startEditorDoor, editorOpen, editorKey } from "./editor/editor-door.js";
import { startMazesDoor, mazesOpen } from "./page/mazes-door.js";
import { keepOffline } from "./page/offline.js";
import { watchAway } from "./page/away.js";
import { Disclosure } from "./page/disclosure.js";
import { startOptionStore } from "./page/option-store.js";
import { startOptions, handleOptionsKey, optionsOpen } from "./page/options.js";
import { startPauseButton } from "./page/pause-button.js";
import { startLanguage } from "./page/language.js";

const canvas = document.getElementById("canvas");
const playAgain = document.getElementById("play-again");

game.addEventListener("ready", () => {
    showStatus(() => "");
    playAgain.hidden = true;
});
// the worker's copy of the site waits for the first frame, and takes what the page loaded
game.addEventListener("shown", keepOffline);
game.addEventListener("ended", () => {
    playAgain.hidden = false;
    playAgain.focus();
});
playAgain.addEventListener("click", newGame);

// Escape closes the bar's menu first. While the editor, the options or the mazes are open
// the keys are theirs, and never reach the game (which listens further down). Otherwise the game's keys
// must not scroll the page, and F11 and Alt+Enter switch the game area's fullscreen.
const barMenu = new Disclosure(document.getElementById("bar-more"), document.getElementById("bar-menu"));
window.addEventListener("keydown", (event) => {
    if (event.key === "Escape" && barMenu.close()) {
        event.stopPropagation();
        event.preventDefault();
    } else if (editorOpen()) {
        event.stopPropagation();
        editorKey(event);
    } else if (handleOptionsKey(event) || mazesOpen()) {
        event.stopPropagation();
    } else if (isFullscreenKey(event) || (game.running && (event.key.startsWith("Arrow") || event.key === " "))) {
        if (isFullscreenKey(event) && !event.repeat) {
            toggleFullscreen();
        }
        event.preventDefault();
    }
}, true);
window.addEventListener("keypress", (event) => {
    if (editorOpen() || optionsOpen() || mazesOpen()) {
        event.stopPropagation();
    }
}, true);

startLanguage();
startGameLog();
startStage();
startMazes();
startOptionStore();
startOptions(fitCanvas);
startPauseButton();
startControls();
watchAway();
startEditorDoor();
startMazesDoor();

// The game, where the browser can run it; ?seed=N seeds it as its --seed does, and
// ?steps=held leaves its steps to a test. It loads once the page's first picture is on the
// screen (a task after the first animation frame), or a second on where the page is not
// shown; its WebGL context the page made before that picture (first-context.js).
const address = new URLSearchParams(location.search);
const seed = address.get("seed");
const UNSHOWN_START_MS = 1000;
let gameLoading = false;
function startGame() {
    if (gameLoading) {
        return;
    }
    gameLoading = true;
    const missing = loadGame(canvas, seed === null ? [] : ["--seed", seed], address.get("steps") === "held");
    if (missing) {
        showMissing(missing);
    }
}
requestAnimationFrame(() => setTimeout(startGame));
setTimeout(startGame, UNSHOWN_START_MS);
