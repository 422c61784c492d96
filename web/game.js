// The game as the page sees it, and the one door to its runtime: emscripten's Module and its
// calls are touched here alone (and the game's files in game-files.js, which fetches them
// for it). The requests' names come from the game's contract. The rest of the page hears the game's life
// as events and asks for plain data. The page calls the game between its steps, never
// inside one.
//
// Events of `game`: "loading" (detail: the percent loaded, or null while unknown), "loaded",
// "ready" (a game started: it answers requests), "ended" (Escape), "failed" (detail: the
// error; only a new page plays again), "line" (detail: a line the game wrote), "play" (play
// paused or went on, or the page held or let go of the game: see playing), "graphics" (the
// browser took the game's WebGL context away, or gave it back: see graphics), "keys" (the
// keys in force changed: see keys).
import { REQUESTS, CALLS, DEFAULTS, ERROR_PREFIX } from "./contract.js";
import { fetchGame, GAME_SCRIPT } from "./game-files.js";

export { MIXED_FILES } from "./game-files.js";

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
}
export const game = new Game();

// where a maze handed over is written for the game to read
const OFFERED_MAZE = "/tmp/offered-maze";
// an error in the site's scripts but the game's own is not the game's
const isPageScript = (file) => /\.js$/.test(file) && !file.endsWith("/" + GAME_SCRIPT);

function tell(type, detail) {
    game.dispatchEvent(new CustomEvent(type, { detail }));
}

function fail(error) {
    if (game.failed) {
        return;
    }
    game.failed = true;
    game.running = false;
    console.error(error);
    tell("failed", error);
}

// The game's standard output, byte by byte: a line is told whole, every byte kept.
const outputBytes = [];
const decoder = new TextDecoder();
function writeOutput(byte) {
    if (byte === null || byte === 10) {
        tell("line", decoder.decode(new Uint8Array(outputBytes)));
        outputBytes.length = 0;
    } else {
        outputBytes.push(byte);
    }
}

// How much of the game's data and code has come, in percent (null while unknown); once the
// runtime starts, emscripten says "Running..." and then "" (all loaded).
let loadedPercent = null;
function loadingStatus(text) {
    if (!game.failed) {
        tell(text === "" ? "loaded" : "loading", text === "" ? null : loadedPercent);
    }
}

// The game's WebGL context, made once on its canvas: where it can be made, the browser has
// WebGL, and the game draws with it (emscripten takes it as made). As the game's video mode
// asks for it: opaque, a depth buffer, no stencil, no multisampling.
function makeContext(canvas) {
    const attributes = { alpha: false, antialias: false, depth: true, stencil: false };
    return canvas.getContext("webgl", attributes) || canvas.getContext("experimental-webgl", attributes);
}

// A phone short of memory, or a GPU reset, takes the WebGL context away; the browser gives
// it back, empty, only to a page that asked for it by preventing the loss's default. While
// it is away the listeners hear first (they pause play) and the game is held; once it is
// back, the game makes again what it kept there, and is let go.
function watchContext(canvas) {
    canvas.addEventListener("webglcontextlost", (event) => {
        event.preventDefault();
        game.graphics = false;
        tell("graphics");
        holdGame("graphics", true);
    });
    canvas.addEventListener("webglcontextrestored", () => {
        if (game.ready) {
            Module.ccall(REQUESTS.renewGraphics, null, [], []);
        }
        game.graphics = true;
        holdGame("graphics", false);
        tell("graphics");
    });
}

// the game's command line, for its first game and every new one; emscripten's runtime gets
// a copy each time, as newer ones put the program's name in front of the array they get
let gameArguments = [];

// Loads the game to play on canvas, where the browser can run it, started with the command
// line args (as the desktop game's: ["--seed", "42"]); else the feature it lacks
// ("WebAssembly" or "WebGL"), and nothing loads. With stepsHeld (a test's page), every game
// takes its steps only when asked (Module._travolk_run_steps), its time counted in steps.
export function loadGame(canvas, args = [], stepsHeld = false) {
    if (typeof WebAssembly !== "object") {
        return "WebAssembly";
    }
    const context = makeContext(canvas);
    if (!context) {
        return "WebGL";
    }
    watchContext(canvas);
    gameArguments = args;
    window.Module = {
        canvas,
        arguments: [...args],
        preinitializedWebGLContext: context,
        stdout: writeOutput,
        // a mistake on the game's command line: it says what, and does not start
        printErr: (text) => {
            console.warn(text);
            if (!game.ready && text.startsWith(ERROR_PREFIX)) {
                fail(text);
            }
        },
        setStatus: loadingStatus,
        // more to load than emscripten has told of
        monitorRunDependencies: (left) => {
            if (left > 0 && !game.failed) {
                tell("loading", loadedPercent);
            }
        },
        onAbort: fail,
        [CALLS.ready]: () => {
            if (stepsHeld) {
                Module.ccall(REQUESTS.holdClock, null, [], []);
            }
            game.ready = true;
            game.running = true;
            tell("ready");
        },
        [CALLS.ended]: () => {
            game.running = false;
            tell("ended");
        },
        [CALLS.paused]: (paused) => {
            game.paused = Boolean(paused);
            tell("play");
        },
    };
    // An error that leaves a step of the running game stops its loop.
    window.addEventListener("error", (event) => {
        if (game.running && !isPageScript(event.filename || "")) {
            fail(event.error || event.message);
        }
    });
    fetchGame((percent) => {
        loadedPercent = percent;
        loadingStatus("loading");
    }, fail);
    return null;
}

// A new game, when none is running and none failed; true when one starts.
export function startGame() {
    if (game.failed || game.running) {
        return false;
    }
    Module.callMain([...gameArguments]);
    return true;
}

// A request with a string argument or none; it answers with a string.
function callGame(name, argument) {
    const withArgument = argument !== undefined;
    return Module.ccall(name, "string", withArgument ? ["string"] : [], withArgument ? [argument] : []);
}

// a request whose answer is JSON, as plain data
const askGame = (name, argument) => JSON.parse(callGame(name, argument));

// An action's key ("up", "pause": see ACTIONS) held down or let go, as a pad's button is.
// While the game is held, no key goes down.
export function pressAction(action, down) {
    if (game.running && !(down && game.held)) {
        Module.ccall(REQUESTS.pressAction, null, ["string", "number"], [action, down ? 1 : 0]);
    }
}

// an action's key pressed for one step, as a swipe presses it
export function tapAction(action) {
    if (game.running && !game.held) {
        Module.ccall(REQUESTS.tapAction, null, ["string"], [action]);
    }
}

// The game stops taking steps while the page holds it for any reason (see holds), and goes
// on where it stopped once no reason is left.
export function holdGame(reason, held) {
    const before = game.held;
    if (held) {
        game.holds.add(reason);
    } else {
        game.holds.delete(reason);
    }
    if (game.ready && game.held !== before) {
        Module.ccall(REQUESTS.holdGame, null, ["number"], [game.held ? 1 : 0]);
    }
    tell("play");
}

// The player looked away: play pauses as the game's pause key pauses it (once).
export function pauseGame() {
    if (game.running) {
        Module.ccall(REQUESTS.pauseGame, null, [], []);
    }
}

// Every key the page can press let go in the game, paused or not, as when the player
// looks away.
export function releaseKeys() {
    if (game.running) {
        Module.ccall(REQUESTS.releaseKeys, null, [], []);
    }
}

// How the game plays, as its settings file's lines ("steady_power=1", "key_up=i", ...),
// from its next step, every choice left out or refused at its default; what it plays with:
// { steadyPower, turnAssist, speed, keys: { up: "w", ... }, problems: [why, ...] }.
// The keys in force change with it ("keys").
export function setOptions(lines) {
    const inForce = askGame(REQUESTS.setOptions, lines);
    game.keys = inForce.keys;
    tell("keys");
    return inForce;
}

// The game's name of the key of a keyboard event ("i", "space", "left shift"); "" for a key
// the game cannot see.
export function keyName(event) {
    return Module.ccall(REQUESTS.keyName, "string", ["number", "number"], [event.keyCode, event.location]);
}

// the maze being played, as text
export function currentMaze() {
    return callGame(REQUESTS.currentMaze);
}

// the maze a new one starts from, as text
export function blankMaze() {
    return callGame(REQUESTS.blankMaze);
}

// A maze file's bytes read as the game reads a maze, as text.
export function readMaze(bytes) {
    FS.writeFile(OFFERED_MAZE, bytes);
    return callGame(REQUESTS.readMaze, OFFERED_MAZE);
}

// A maze file's bytes offered to the game, which plays it when it is playable; its report:
// { playable, taken (the game plays it now), findings }. A playable maze not taken is one
// the game could not store.
export function offerMaze(bytes) {
    FS.writeFile(OFFERED_MAZE, bytes);
    return askGame(REQUESTS.offerMaze, OFFERED_MAZE);
}

// A maze's text checked by the game: { playable, findings }, each finding
// { row, column, error, text, said } (its cell counted from 0, as every cell the game hands
// the page; said: the whole line as the maze tool says it, LINE:COLUMN counted from 1).
export function checkMaze(text) {
    return askGame(REQUESTS.checkMaze, text);
}

// What the game says a maze is, the same for every maze: { rows, columns, cell (a cell's
// pixels in a maze picture), letters: { wall, bit, bigBit, empty }, places: [{ row, column,
// kind }] (the fixed places' cells, from 0; kind "player-start", "release-point" or "pen") }.
let rules = null;
export function mazeRules() {
    rules = rules || askGame(REQUESTS.mazeRules);
    return rules;
}

// The maze picture the game draws for a maze's text, its walls as the game shows them:
// { width, height, data (RGBA bytes, rows top to bottom, a copy of the game's) }.
export function mazePicture(text) {
    const { width, height, rgba } = askGame(REQUESTS.mazePicture, text);
    return { width, height, data: new Uint8ClampedArray(Module.HEAPU8.slice(rgba, rgba + width * height * 4).buffer) };
}
