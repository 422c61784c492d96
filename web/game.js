// The game as the page sees it, and the one door to its runtime: emscripten's Module, its
// files and its calls are touched here alone. The rest of the page hears the game's life
// as events and asks for plain data. The page calls the game between its steps, never
// inside one.
//
// Events of `game`: "loading" (detail: the percent loaded, or null while unknown), "loaded",
// "ready" (a game started: it answers requests), "ended" (Escape), "failed" (detail: the
// error; only a new page plays again), "line" (detail: a line the game wrote), "play" (play
// paused or went on, or the page held or let go of the game: see playing), "graphics" (the
// browser took the game's WebGL context away, or gave it back: see graphics).
import { scriptURL } from "./script-urls.js";

class Game extends EventTarget {
    ready = false;    // its code has loaded, so it answers requests
    running = false;  // a game is being played (or paused)
    failed = false;   // an error stopped it
    holds = new Set(); // why the page holds it still: "editor", "options" (open), "graphics" (lost)
    paused = false;   // the game's own pause
    graphics = true;  // its WebGL context is there to draw in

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
// the site's scripts but the game's own: an error in them is not the game's
const PAGE_SCRIPTS = /\/(?!travolk\.js$)[^/]+\.js$/;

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

// what the page says when the game's files are not the ones it was built with: a deploy of a
// new version, half done, had the server hand out files of two builds
export const MIXED_FILES = "The game's files came from two versions of the site, which is being updated.";

// The game's files as the page was built with them (its stamp): each file's size and hash.
function builtFiles() {
    return new Map([...document.querySelectorAll('meta[name="travolk-file"]')].map((meta) => {
        const [file, size, integrity] = meta.content.split(" ");
        return [file, { size: Number(size), integrity }];
    }));
}

// True when the bytes are those the hash names. Only a page served securely (https, or
// this machine) can hash; elsewhere there is no worker to mix builds either.
async function matches(bytes, integrity) {
    if (!globalThis.crypto?.subtle) {
        return true;
    }
    const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
    return "sha256-" + btoa(String.fromCharCode(...digest)) === integrity;
}

// A file of the game fetched whole, counting its bytes as they come: its bytes, or an error
// when it is another build's.
async function download(file, built, count) {
    const response = await fetch(file);
    if (!response.ok) {
        throw new Error(file + ": " + response.status);
    }
    const chunks = [];
    for (const reader = response.body.getReader(); ;) {
        const { done, value } = await reader.read();
        if (done) {
            break;
        }
        chunks.push(value);
        count(value.length);
    }
    const bytes = await new Blob(chunks).arrayBuffer();
    if (!(await matches(bytes, built.integrity))) {
        throw MIXED_FILES;
    }
    return bytes;
}

// The game's data and code fetched side by side and checked against the page's stamp, then
// its glue (checked by the browser); the game's runtime takes them from Module. Any file
// of another build stops the game before it reads it.
function fetchGame() {
    const built = builtFiles();
    if (!["travolk.js", "travolk.wasm", "travolk.data"].every((file) => built.has(file))) {
        fail(MIXED_FILES);
        return;
    }
    const total = built.get("travolk.data").size + built.get("travolk.wasm").size;
    let received = 0;
    const count = (bytes) => {
        received += bytes;
        loadedPercent = Math.min(100, Math.floor(100 * received / total));
        loadingStatus("loading");
    };
    const code = download("travolk.wasm", built.get("travolk.wasm"), count);
    code.catch(fail);
    window.Module.instantiateWasm = (imports, receive) => {
        code.then((bytes) => WebAssembly.instantiate(bytes, imports))
            .then(({ instance, module }) => receive(instance, module), fail);
        return {};
    };
    download("travolk.data", built.get("travolk.data"), count).then((data) => {
        window.Module.getPreloadedPackage = () => data;
        const script = document.createElement("script");
        script.src = scriptURL("travolk.js");
        script.integrity = built.get("travolk.js").integrity;
        script.addEventListener("error", () => fail(MIXED_FILES));
        document.body.appendChild(script);
    }, fail);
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
            Module.ccall("travolk_renew_graphics", null, [], []);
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
            if (!game.ready && text.startsWith("Error: ")) {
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
        travolkReady: () => {
            if (stepsHeld) {
                Module.ccall("travolk_hold_clock", null, [], []);
            }
            game.ready = true;
            game.running = true;
            tell("ready");
        },
        travolkEnded: () => {
            game.running = false;
            tell("ended");
        },
        travolkPaused: (paused) => {
            game.paused = paused;
            tell("play");
        },
    };
    // An error that leaves a step of the running game stops its loop.
    window.addEventListener("error", (event) => {
        if (game.running && !PAGE_SCRIPTS.test(event.filename || "")) {
            fail(event.error || event.message);
        }
    });
    fetchGame();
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

// A key held down or let go, as a pad's button is. While the game is held, no key goes down.
export function pressKey(key, down) {
    if (game.running && !(down && game.held)) {
        Module.ccall("travolk_press_key", null, ["string", "number"], [key, down ? 1 : 0]);
    }
}

// a key pressed for one step, as a swipe presses it
export function tapKey(key) {
    if (game.running && !game.held) {
        Module.ccall("travolk_tap_key", null, ["string"], [key]);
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
        Module.ccall("travolk_hold_game", null, ["number"], [game.held ? 1 : 0]);
    }
    tell("play");
}

// The player looked away: play pauses as the game's pause key pauses it (once).
export function pauseGame() {
    if (game.running) {
        Module.ccall("travolk_pause_game", null, [], []);
    }
}

// Every key the page can press let go in the game, paused or not, as when the player
// looks away.
export function releaseKeys() {
    if (game.running) {
        Module.ccall("travolk_release_keys", null, [], []);
    }
}

// How the game plays, as its settings file's lines ("steady_power=1", "key_up=i", ...),
// from its next step, every choice left out at its default; why the keys chosen do not
// count, as the game says it, or "".
export function setOptions(lines) {
    return callGame("travolk_set_options", lines);
}

// The game's name of the key of a keyboard event ("i", "space", "left shift"); "" for a key
// the game cannot see.
export function keyName(event) {
    return Module.ccall("travolk_key_name", "string", ["number", "number"], [event.keyCode, event.location]);
}

// the maze being played, as text
export function currentMaze() {
    return callGame("travolk_current_maze");
}

// the maze a new one starts from, as text
export function blankMaze() {
    return callGame("travolk_blank_maze");
}

// A maze file's bytes read as the game reads a maze, as text.
export function readMaze(bytes) {
    FS.writeFile(OFFERED_MAZE, bytes);
    return callGame("travolk_read_maze", OFFERED_MAZE);
}

// A maze file's bytes offered to the game, which plays it when it is playable; its report:
// { playable, taken (the game plays it now), findings }. A playable maze not taken is one
// the game could not store.
export function offerMaze(bytes) {
    FS.writeFile(OFFERED_MAZE, bytes);
    return askGame("travolk_offer_maze", OFFERED_MAZE);
}

// A maze's text checked by the game: { playable, findings }, each finding
// { row, column, error, text, said } (its cell counted from 0, as every cell the game hands
// the page; said: the whole line as the maze tool says it, LINE:COLUMN counted from 1).
export function checkMaze(text) {
    return askGame("travolk_check_maze", text);
}

// What the game says a maze is, the same for every maze: { rows, columns, cell (a cell's
// pixels in a maze picture), letters: { wall, bit, bigBit, empty }, places: [{ row, column,
// kind }] (the fixed places' cells, from 0; kind "player-start", "release-point" or "pen") }.
let rules = null;
export function mazeRules() {
    rules = rules || askGame("travolk_maze_rules");
    return rules;
}

// What the game takes from the page's controls: { keys (by part, "up", "down", "left",
// "right" and "pause": the key's name, as the keyboard's events name it), deadZone (how far
// a stick must go to steer) }.
let controls = null;
export function controlRules() {
    controls = controls || askGame("travolk_controls");
    return controls;
}

// The maze picture the game draws for a maze's text, its walls as the game shows them:
// { width, height, data (RGBA bytes, rows top to bottom, a copy of the game's) }.
export function mazePicture(text) {
    const { width, height, rgba } = askGame("travolk_maze_picture", text);
    return { width, height, data: new Uint8ClampedArray(Module.HEAPU8.slice(rgba, rgba + width * height * 4).buffer) };
}
