// The page's keys to the game: actions pressed, held or tapped as a finger or a pad presses
// them, play paused and keys let go when the player looks away, the player's options, and
// the game's name of a key.
import { REQUESTS } from "../contract.js";
import { game, request, askGame } from "./game.js";

// An action's key (ACTION.UP, ACTION.PAUSE, ...) held down or let go, as a pad's button is.
// While the game is held, no key goes down.
export function pressAction(action, down) {
    if (game.running && !(down && game.held)) {
        request(REQUESTS.pressAction, null, ["string", "number"], [action, down ? 1 : 0]);
    }
}

// an action's key pressed for one step, as a swipe presses it
export function tapAction(action) {
    if (game.running && !game.held) {
        request(REQUESTS.tapAction, null, ["string"], [action]);
    }
}

// The player looked away: play pauses as the game's pause key pauses it (once).
export function pauseGame() {
    if (game.running) {
        request(REQUESTS.pauseGame);
    }
}

// Every key the page can press let go in the game, paused or not, as when the player
// looks away.
export function releaseKeys() {
    if (game.running) {
        request(REQUESTS.releaseKeys);
    }
}

// How the game plays, as its settings file's lines ("steady_power=1", "key_up=i", ...),
// from its next step, every choice left out or refused at its default; what it plays with:
// { steadyPower, turnAssist, gentle, speed, keys: { up: "w", ... }, problems: [why, ...] }.
// The keys in force change with it ("keys").
export function setOptions(lines) {
    const inForce = askGame(REQUESTS.setOptions, lines);
    game.keys = inForce.keys;
    game.tell("keys");
    return inForce;
}

// The game's name of the key of a keyboard event ("i", "space", "left shift"); "" for a key
// the game cannot see.
export function keyName(event) {
    return request(REQUESTS.keyName, "string", ["number", "number"], [event.keyCode, event.location]);
}
