// The bridge to the game's runtime, against a fake runtime: its answers read as plain data,
// and the game's life (loading, ready, ended, failed) told as events and held as state.
import { test } from "node:test";
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

// the page's modules as the build staged them: game.js imports the generated contract
const fromSite = (module) => import(pathToFileURL(join(process.env.TRAVOLK_MODULES, module)).href);
const { REQUESTS, CALLS, FILES: NAMES } = await fromSite("contract.js");

// A page with a canvas that has WebGL or not, stamped with the game's files, which a fake
// server hands out; the script the bridge loads, and a promise of the next.
const FILES = { [NAMES.data]: new Uint8Array(25).fill(1), [NAMES.code]: new Uint8Array(75).fill(2) };
const integrity = (bytes) => "sha256-" + createHash("sha256").update(bytes).digest("base64");
const preload = (file, size, hash) => ({ getAttribute: () => file, dataset: { size: String(size) }, integrity: hash });
const stamp = (files) => Object.entries(files).map(([file, bytes]) => preload(file, bytes.length, integrity(bytes)))
    .concat(preload(NAMES.script, 10, "sha256-glue"));
// the browser's fetch, which holds a file to the integrity asked
globalThis.fetch = async (file, { integrity: asked }) => {
    assert.equal(asked, integrity(FILES[file]), `${file} fetched without its integrity`);
    return { ok: true, arrayBuffer: async () => FILES[file].buffer };
};
globalThis.requestAnimationFrame = () => {};
const scripts = [];
let scriptAdded;
const nextScript = () => new Promise((resolve) => (scriptAdded = resolve));
const errorListeners = [];
globalThis.window = { addEventListener: (type, listener) => type === "error" && errorListeners.push(listener) };
globalThis.document = {
    createElement: () => ({ addEventListener: () => {} }),
    querySelectorAll: () => stamp(FILES),
    body: { appendChild: (script) => scriptAdded(scripts.push([script.src, script.integrity])) },
};
const canvasListeners = {};
const canvas = (webgl) => ({
    getContext: () => (webgl ? {} : null),
    addEventListener: (type, listener) => {
        canvasListeners[type] = listener;
    },
});

const { game, loadGame, startGame, holdGame } = await fromSite("game/game.js");
const { checkMaze, mazeRules, mazePicture } = await fromSite("game/game-mazes.js");

// the game's answers, as a fake runtime gives them: JSON texts, and a heap of bytes
const answers = {
    [REQUESTS.checkMaze]: '{"playable":false,"taken":false,"findings":[{"row":23,"column":15,"error":true,' +
        '"text":"a \\"wall\\" here","said":"24:16: error: a \\"wall\\" here"}]}',
    [REQUESTS.mazePicture]: '{"width":3,"height":2,"rgba":8}',
    [REQUESTS.mazeRules]: '{"rows":2,"columns":3,"cell":1,"letters":{"wall":"X","bit":"D","bigBit":"B","empty":"S"},' +
        '"places":[{"row":1,"column":2,"kind":"pen"}]}',
};
const asked = [];
const heap = new Uint8Array(64).map((_, i) => i);
const runtime = {
    HEAPU8: heap,
    ccall: (name, returns, types, args) => {
        asked.push(name);
        return answers[name];
    },
};

test("the game's answers come as plain data: a report, the rules asked once, a picture copied", () => {
    globalThis.Module = runtime;
    assert.deepEqual(checkMaze("XXX\n"), {
        playable: false, taken: false,
        findings: [{ row: 23, column: 15, error: true, text: 'a "wall" here', said: '24:16: error: a "wall" here' }],
    });
    const rules = mazeRules();
    assert.deepEqual([rules.rows, rules.columns, rules.letters.wall, rules.places], [2, 3, "X", [{ row: 1, column: 2, kind: "pen" }]]);
    assert.equal(mazeRules(), rules);
    const picture = mazePicture("XXX\n");
    heap.fill(0);
    assert.deepEqual([picture.width, picture.height], [3, 2]);
    assert.deepEqual([...picture.data], Array.from({ length: 24 }, (_, i) => 8 + i), "not the game's bytes, or not a copy");
    assert.deepEqual(asked, [REQUESTS.checkMaze, REQUESTS.mazeRules, REQUESTS.mazePicture]);
});

test("the game's life: loading, ready, ended, and a failure that ends it for good", async () => {
    const told = [];
    for (const type of ["loading", "loaded", "ready", "ended", "failed", "line"]) {
        game.addEventListener(type, (event) => told.push(event.detail === null ? type : [type, event.detail]));
    }
    assert.equal(loadGame(canvas(false)), "WebGL");
    assert.deepEqual(scripts, [], "a game loaded without WebGL");
    const added = nextScript();
    assert.equal(loadGame(canvas(true), ["--seed", "42"]), null);
    await added;
    assert.deepEqual(scripts, [[NAMES.script, "sha256-glue"]], "the glue loaded without the page's hash");
    assert.deepEqual(new Uint8Array(globalThis.window.Module.getPreloadedPackage()), FILES[NAMES.data]);
    const loaded = told.splice(0).map(([, percent]) => percent);
    assert.ok(loaded.length === 2 && loaded[0] < 100 && loaded[1] === 100, `loaded ${loaded}`);

    // the runtime puts the program's name in front of the arguments it runs a game with, as
    // newer emscripten does: its first game's, then every new one's
    const runtime = globalThis.window.Module;
    globalThis.Module = runtime;
    runtime.arguments.unshift("./this.program");
    const calls = [];
    runtime.callMain = (args) => {
        calls.push(["callMain", ...args]);
        args.unshift("./this.program");
    };
    runtime.monitorRunDependencies(1);
    runtime.setStatus("");
    runtime[CALLS.line]("Loading graphics");
    runtime[CALLS.ready]();
    assert.deepEqual([game.ready, game.running], [true, true]);
    assert.equal(startGame(), false, "a second game started over the first");
    runtime[CALLS.ended]();
    assert.equal(game.running, false);
    assert.equal(startGame(), true);
    runtime[CALLS.ready]();

    console.error = () => {};
    errorListeners[0]({ filename: "http://site/editor.js", error: "the page's own" });
    assert.equal(game.failed, false, "an error of the page's stopped the game");
    errorListeners[0]({ filename: "http://site/" + NAMES.script, error: "a broken step" });
    runtime.onAbort("after the failure");
    assert.deepEqual([game.failed, game.running], [true, false]);
    assert.equal(startGame(), false, "a game started after a failure");
    assert.deepEqual(calls, [["callMain", "--seed", "42"]]);
    assert.deepEqual(told, [["loading", 100], "loaded", ["line", "Loading graphics"],
        "ready", "ended", "ready", ["failed", "a broken step"]]);
});

test("a lost WebGL context: asked back, the game held until it is back, then made again in it", () => {
    const told = [];
    game.addEventListener("graphics", () => told.push([game.graphics, game.held]));
    globalThis.Module = runtime;
    asked.length = 0;
    let asksBack = false;
    holdGame("editor", true);
    canvasListeners.webglcontextlost({ preventDefault: () => (asksBack = true) });
    assert.ok(asksBack, "the browser is not asked to give the context back");
    holdGame("editor", false);
    assert.equal(game.held, true, "closing the editor let go of a game without graphics");
    canvasListeners.webglcontextrestored({});
    assert.equal(game.held, false);
    assert.deepEqual(told, [[false, true], [true, false]]);
    assert.deepEqual(asked, [REQUESTS.holdGame, REQUESTS.renewGraphics, REQUESTS.holdGame]);
});
