// The bar's Pause button, for pointer players (a touch screen has the pad's): it presses the
// game's pause action and says what it does next.
import { ACTION } from "../contract.js";
import { game } from "../game/game.js";
import { tapAction } from "../game/game-keys.js";
import { t, onLanguageChange } from "./language.js";

const button = document.getElementById("bar-pause");

function show() {
    button.textContent = game.paused ? t("Go on") : t("Pause");
    button.setAttribute("aria-pressed", String(game.paused));
    button.disabled = !game.running;
}

export function startPauseButton() {
    button.addEventListener("click", () => tapAction(ACTION.PAUSE));
    for (const type of ["ready", "play", "ended", "failed"]) {
        game.addEventListener(type, show);
    }
    onLanguageChange(show);
    show();
}
