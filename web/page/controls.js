// The game's keys for a finger and a gamepad: a swipe on the game presses its direction
// once, the on-screen pad holds a key while a finger is on it, and a gamepad's d-pad, left
// stick and Start hold theirs while held. They press the game's actions, with the keys the
// game gives them, under the same rules as the keyboard.
import { ACTION, DEAD_ZONE } from "../contract.js";
import { directionOf } from "./direction.js";
import { game } from "../game/game.js";
import { pressAction, tapAction } from "../game/game-keys.js";

// a finger that moves this far (CSS px) has swiped
const SWIPE_PX = 24;
// the standard mapping's buttons, by the part they play
const GAMEPAD_BUTTONS = { 12: ACTION.UP, 13: ACTION.DOWN, 14: ACTION.LEFT, 15: ACTION.RIGHT, 9: ACTION.PAUSE };

// an action (ACTION.UP, ..., ACTION.PAUSE) held down or let go
function pressPart(part, down) {
    if (game.ready) {
        pressAction(part, down);
    }
}

// One finger on the game: each stretch of its move presses its direction once, so a turn
// can follow a turn without lifting the finger; the same direction again is no new press.
function followSwipes(area) {
    let finger = null;
    area.addEventListener("pointerdown", (event) => {
        if (event.pointerType !== "mouse" && finger === null) {
            finger = { id: event.pointerId, x: event.clientX, y: event.clientY, last: null };
        }
    });
    area.addEventListener("pointermove", (event) => {
        if (finger === null || event.pointerId !== finger.id) {
            return;
        }
        const direction = directionOf(event.clientX - finger.x, event.clientY - finger.y, SWIPE_PX);
        if (direction !== null) {
            if (direction !== finger.last && game.ready) {
                tapAction(direction);
            }
            finger = { ...finger, x: event.clientX, y: event.clientY, last: direction };
        }
    });
    for (const type of ["pointerup", "pointercancel"]) {
        area.addEventListener(type, (event) => {
            if (finger !== null && event.pointerId === finger.id) {
                finger = null;
            }
        });
    }
}

// each pad button's letting go
const padLetGoes = [];

// A pad button is its part's key, down while a finger is on it.
function holdOnTouch(button, part) {
    button.addEventListener("pointerdown", (event) => {
        event.preventDefault();
        button.setPointerCapture(event.pointerId);
        button.classList.add("held");
        pressPart(part, true);
    });
    const letGo = () => {
        if (button.classList.contains("held")) {
            button.classList.remove("held");
            pressPart(part, false);
        }
    };
    for (const type of ["pointerup", "pointercancel", "lostpointercapture"]) {
        button.addEventListener(type, letGo);
    }
    padLetGoes.push(letGo);
    button.addEventListener("contextmenu", (event) => event.preventDefault());
}

// The actions the gamepads hold now: the d-pad, the stronger axis of the left stick, Start.
function gamepadActions() {
    const keys = new Set();
    for (const pad of navigator.getGamepads ? navigator.getGamepads() : []) {
        if (!pad || pad.mapping !== "standard") {
            continue;
        }
        for (const [index, part] of Object.entries(GAMEPAD_BUTTONS)) {
            if (pad.buttons[index] && pad.buttons[index].pressed) {
                keys.add(part);
            }
        }
        // a stick pushed as far as the game's desktop pad must go is a direction
        const stick = directionOf(pad.axes[0], pad.axes[1], DEAD_ZONE);
        if (stick !== null) {
            keys.add(stick);
        }
    }
    return keys;
}

function anyGamepad() {
    return [...(navigator.getGamepads ? navigator.getGamepads() : [])].some((pad) => pad && pad.connected);
}

// Polled once an animation frame while a pad is connected, from the moment the browser
// tells of it; a page without one polls nothing.
let gamepadHeld = new Set();
let polling = false;
function pollGamepads() {
    polling = anyGamepad() || gamepadHeld.size > 0;
    if (!polling) {
        return;
    }
    // before the game has loaded, nothing to press
    const held = game.ready ? gamepadActions() : new Set();
    for (const key of gamepadHeld) {
        if (!held.has(key)) {
            pressAction(key, false);
        }
    }
    for (const key of held) {
        if (!gamepadHeld.has(key)) {
            pressAction(key, true);
        }
    }
    gamepadHeld = held;
    requestAnimationFrame(pollGamepads);
}

function startPolling() {
    if (!polling) {
        pollGamepads();
    }
}

// Every key the controls hold let go, each with its key-up, as when the player looks away;
// a pad or gamepad still held presses its key again.
export function releaseControls() {
    for (const letGo of padLetGoes) {
        letGo();
    }
    for (const key of gamepadHeld) {
        pressAction(key, false);
    }
    gamepadHeld = new Set();
}

export function startControls() {
    followSwipes(document.getElementById("stage"));
    for (const button of document.querySelectorAll("#pad button[data-action]")) {
        holdOnTouch(button, button.dataset.action);
    }
    window.addEventListener("gamepadconnected", startPolling);
    startPolling();
}
