// The Mazes list: the game's own maze, the project's examples, the player's (the editor's
// kept maze, the files played and kept) and a new maze on request; each a button with a
// small picture of its cells and its name. Picking one plays it, and the page's address
// becomes its link.
import { GAME_MAZE, EXAMPLE_MAZES } from "./shipped-mazes.js";
import { newMaze, randomSeed, mazeRules } from "../game/game-mazes.js";
import { holdGame } from "../game/game.js";
import { keptMaze } from "../editor/editor-storage.js";
import { playedMazes } from "./maze-store.js";
import { playNamed } from "./mazes.js";
import { t } from "./language.js";

const dialog = document.getElementById("mazes");
const list = document.getElementById("maze-list");
// a cell's pixels in a maze's picture
const CELL_PIXELS = 2;

// the maze's cells, a small square each, as the game colours them
function picture(text) {
    const { rows, columns, letters } = mazeRules();
    const colours = { [letters.wall]: "#2838b8", [letters.bit]: "#c8c8c0", [letters.bigBit]: "#60e060" };
    const canvas = document.createElement("canvas");
    canvas.width = columns * CELL_PIXELS;
    canvas.height = rows * CELL_PIXELS;
    canvas.setAttribute("aria-hidden", "true");
    const context = canvas.getContext("2d");
    text.split("\n").slice(0, rows).forEach((row, r) => [...row.slice(0, columns)].forEach((letter, c) => {
        context.fillStyle = colours[letter] ?? "#000000";
        context.fillRect(c * CELL_PIXELS, r * CELL_PIXELS, CELL_PIXELS, CELL_PIXELS);
    }));
    return canvas;
}

function play(text, name) {
    dialog.close();
    playNamed(text, name);
}

function entry({ name, text }) {
    const button = document.createElement("button");
    button.type = "button";
    const label = document.createElement("span");
    label.textContent = name;
    button.append(picture(text), label);
    button.addEventListener("click", () => play(text, name));
    const item = document.createElement("li");
    item.append(button);
    return item;
}

// each maze once, under its first name
function mazes() {
    const kept = keptMaze();
    const seen = new Set();
    return [{ name: t("The game's own maze"), text: GAME_MAZE }, ...EXAMPLE_MAZES,
        ...(kept ? [{ name: t("Your maze in the editor"), text: kept }] : []), ...playedMazes()]
        .filter(({ text }) => !seen.has(text) && seen.add(text));
}

function playNew() {
    const seed = randomSeed();
    play(newMaze(seed), t("New maze %s", seed));
}

let started = false;
export function openMazeList() {
    if (!started) {
        started = true;
        document.getElementById("mazes-new").addEventListener("click", playNew);
        dialog.addEventListener("close", () => {
            holdGame("mazes", false);
            document.getElementById("canvas").focus();
        });
    }
    list.replaceChildren(...mazes().map(entry));
    holdGame("mazes", true);
    dialog.showModal();
}
