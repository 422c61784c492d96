// What the game says of mazes: the one being played, the blank one, a new one, a file read
// as it reads one, a maze offered to play, checked, its rules and its picture.
import { REQUESTS } from "../contract.js";
import { request, callGame, askGame, writeGameFile, gameBytes } from "./game.js";

// where a maze handed over is written for the game to read
const OFFERED_MAZE = "/tmp/offered-maze";

// the maze being played, as text
export function currentMaze() {
    return callGame(REQUESTS.currentMaze);
}

// the maze a new one starts from, as text
export function blankMaze() {
    return callGame(REQUESTS.blankMaze);
}

// a seed for a new maze, of the browser's
export const randomSeed = () => crypto.getRandomValues(new Uint32Array(1))[0];

// the game's new maze for a seed (0 to 4294967295), as text
export function newMaze(seed) {
    return request(REQUESTS.newMaze, "string", ["number"], [seed]);
}

// A maze file's bytes read as the game reads a maze, as text.
export function readMaze(bytes) {
    writeGameFile(OFFERED_MAZE, bytes);
    return callGame(REQUESTS.readMaze, OFFERED_MAZE);
}

// A maze file's bytes offered to the game, which plays it when it is playable; its report:
// { playable, taken (the game plays it now), findings }. A playable maze not taken is one
// the game could not store.
export function offerMaze(bytes) {
    writeGameFile(OFFERED_MAZE, bytes);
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
    return { width, height, data: new Uint8ClampedArray(gameBytes(rgba, width * height * 4).buffer) };
}
