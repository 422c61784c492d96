// The game as the page sees it, and the one door to its runtime: emscripten's Module, its
// files and its calls are touched here alone (game-files.js fetches the files; game-keys.js
// and game-mazes.js make their requests through the ones here). The requests' names come
// from the game's contract. The rest of the page hears the game's life as events and asks
// for plain data. The page calls the game between its steps, never inside one.
//
// Events of `game`: "loading" (detail: the percent loaded, or null while unknown), "loaded",
// "ready" (a game is starting: it answers requests), "started" (its start-up is over: its
// first step comes at the next animation frame), "shown" (that frame has had its turn on the
// screen: for work that may wait until then), "ended" (Escape), "failed" (detail: the
// error; { error }: the game's error, a saying, { code, values }; or { missing, error }: a
// feature the browser lacks, and the game's error that says so; only a new page plays
// again), "line" (detail: a line the game wrote), "play" (play
// paused or went on, or the page held or let go of the game: see playing), "graphics" (the
// browser took the game's WebGL context away, or gave it back: see graphics), "keys" (the
// keys in force changed: see keys).
import { REQUESTS, CALLS, ERROR_PREFIX, FILES } from "../contract.js";
import { fetchGameFiles } from "./game-files.js";
import { makeContext, watchContext } from "./game-context.js";
import { game } from "./game-state.js";

export { game };
export { FileFailure } from "./game-files.js";

// an error in the site's scripts but the game's own is not the game's
const isPageScript = (file) => /\.js$/.test(file) && !file.endsWith("/" + FILES.script);

function fail(error) {
    if (game.failed) {
        return;
    }
    game.failed = true;
    game.running = false;
    console.error(error);
    game.tell("failed", error);
}

// How much of the game's data and code has come, in percent (null while unknown); once the
// runtime starts, emscripten says "Running..." and then "" (all loaded).
let loadedPercent = null;
function loadingStatus(text) {
    if (!game.failed) {
        game.tell(text === "" ? "loaded" : "loading", text === "" ? null : loadedPercent);
    }
}

// The game's files handed to its runtime as they come: its code compiled as the browser
// hands it over (and taken from the browser's cache of compiled code on a later visit); any
// file of another build stops the game before it reads it.
function fetchGame() {
    let files;
    try {
        files = fetchGameFiles((percent) => {
            loadedPercent = percent;
            loadingStatus("loading");
        });
    } catch (error) {
        fail(error);
        return;
    }
    files.code.catch(fail);
    window.Module.instantiateWasm = (imports, receive) => {
        files.code.then((response) => WebAssembly.instantiateStreaming(response, imports))
            .then(({ instance, module }) => receive(instance, module), fail);
        return {};
    };
    files.data.then((response) => response.arrayBuffer()).then((data) => {
        window.Module.getPreloadedPackage = () => data;
        files.loadScript(fail);
    }, fail);
}

// While the WebGL context is away the listeners hear first (they pause play) and the game is
// held; once it is back, the game makes again what it kept there, and is let go.
function graphicsChanged(there) {
    if (there && game.ready) {
        request(REQUESTS.renewGraphics);
    }
    game.graphics = there;
    if (!there) {
        game.tell("graphics");
    }
    holdGame("graphics", !there);
    if (there) {
        game.tell("graphics");
    }
}

// The game's first step runs at the next animation frame, and shows at its end; a page not
// shown has no frames, and hears it a second on.
const SHOWN_UNSEEN_MS = 1000;
function afterFirstFrame() {
    let told = false;
    const tell = () => {
        if (!told) {
            told = true;
            game.tell("shown");
        }
    };
    requestAnimationFrame(() => requestAnimationFrame(tell));
    setTimeout(tell, SHOWN_UNSEEN_MS);
}

// the last error the game told of, as a saying ({ code, values })
let lastError = null;

// the game's command line, for its first game and every new one; emscripten's runtime gets
// a copy each time, as newer ones put the program's name in front of the array they get
let gameArguments = [];

// Loads the game to play on canvas, where the browser can run it, started with the command
// line args (as the desktop game's: ["--seed", "42"]); else the feature it lacks
// ("WebAssembly" or "WebGL"), and nothing loads. With stepsHeld (a test's page), every game
// takes its steps only when asked (the runSteps request), its time counted in steps.
export function loadGame(canvas, args = [], stepsHeld = false) {
    if (typeof WebAssembly !== "object") {
        return "WebAssembly";
    }
    const context = makeContext(canvas);
    if (!context) {
        return "WebGL";
    }
    watchContext(canvas, graphicsChanged);
    gameArguments = args;
    window.Module = {
        canvas,
        arguments: [...args],
        preinitializedWebGLContext: context,
        // a mistake on the game's command line: it says what, and does not start
        printErr: (text) => {
            console.warn(text);
            if (!game.ready && text.startsWith(ERROR_PREFIX)) {
                fail({ error: lastError });
            }
        },
        setStatus: loadingStatus,
        // more to load than emscripten has told of
        monitorRunDependencies: (left) => {
            if (left > 0 && !game.failed) {
                game.tell("loading", loadedPercent);
            }
        },
        onAbort: fail,
        [CALLS.ready]: () => {
            if (stepsHeld) {
                request(REQUESTS.holdClock);
            }
            game.ready = true;
            game.running = true;
            game.tell("ready");
        },
        [CALLS.started]: () => {
            game.tell("started");
            afterFirstFrame();
        },
        [CALLS.ended]: () => {
            game.running = false;
            game.tell("ended");
        },
        [CALLS.line]: (line) => game.tell("line", line),
        [CALLS.error]: (code, values) => {
            lastError = { code, values };
        },
        // WebGL refused to draw the game (its shader): the game said why in its last error
        [CALLS.noGraphics]: () => fail({ missing: "WebGL", error: lastError }),
        [CALLS.paused]: (paused) => {
            game.paused = Boolean(paused);
            game.tell("play");
        },
    };
    // An error that leaves a step of the running game stops its loop.
    window.addEventListener("error", (event) => {
        if (game.running && !isPageScript(event.filename || "")) {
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

// a request of any arguments and answer (see emscripten's ccall)
export const request = (name, returns = null, types = [], args = []) => Module.ccall(name, returns, types, args);

// A request with a string argument or none; it answers with a string.
export function callGame(name, argument) {
    const withArgument = argument !== undefined;
    return request(name, "string", withArgument ? ["string"] : [], withArgument ? [argument] : []);
}

// a request whose answer is JSON, as plain data
export const askGame = (name, argument) => JSON.parse(callGame(name, argument));

// bytes written into the game's files at path, for a request to read
export function writeGameFile(path, bytes) {
    FS.writeFile(path, bytes);
}

// a copy of length bytes of the game's memory from address
export const gameBytes = (address, length) => Module.HEAPU8.slice(address, address + length);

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
        request(REQUESTS.holdGame, null, ["number"], [game.held ? 1 : 0]);
    }
    game.tell("play");
}
