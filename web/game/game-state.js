// What the page knows of the game: its life and its holds, and the events that tell them
// (see game.js).
import { DEFAULTS } from "../contract.js";

class Game extends EventTarget {
    ready = false;    // its code has loaded, so it answers requests
    running = false;  // a game is being played (or paused)
    failed = false;   // an error stopped it
    holds = new Set(); // why the page holds it still: "editor", "options" (open), "graphics" (lost)
    paused = false;   // the game's own pause
    graphics = true;  // its WebGL context is there to draw in
    keys = { ...DEFAULTS.keys }; // the key of each chosen action in force, as the game names it

    // the page holds it still, for one reason or more
    get held() {
        return this.holds.size > 0;
    }

    // the player plays now: a game runs, neither paused nor held
    get playing() {
        return this.running && !this.paused && !this.held;
    }

    // an event of the game's life to the page
    tell(type, detail) {
        this.dispatchEvent(new CustomEvent(type, { detail }));
    }
}
export const game = new Game();
