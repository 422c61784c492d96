// The editor's grid in its area: the game's picture of the maze under the cells, the view
// that places and zooms it, the keys' cursor, and two fingers panning and zooming it.
import { EditorGrid } from "./editor-grid.js";
import { GridView, TOUCH_CELL_PX } from "./grid-view.js";
import { followPointers } from "./editor-input.js";
import { mazeRules, mazePicture } from "../game/game-mazes.js";

// the cells whose look a cell's change may change: a wall's outline follows its neighbours
const AROUND = [[-1, -1], [-1, 0], [-1, 1], [0, -1], [0, 0], [0, 1], [1, -1], [1, 0], [1, 1]];

// fingers paint here: the grid opens zoomed in and moves under two fingers
export const touchScreen = () => window.matchMedia("(pointer: coarse)").matches;

export class EditorSurface {
    // strokes: what a pointer's painting does (see followPointers); state(): the editor's
    // { draft, findingAt } the grid shows
    constructor(area, canvas, strokes, state) {
        this.area = area;
        this.canvas = canvas;
        this.state = state;
        this.grid = null; // made once the game tells what a maze is
        this.view = null;
        this.cursor = { row: 0, column: 0 };
        this.cursorShown = false; // once the keys move it; a pointer's painting hides it
        this.walls = null; // the wall cells the grid's picture was drawn for
        this.pinchStart = null; // the view when two fingers came down
        followPointers(canvas, (x, y) => this.grid.cellAt(x, y), strokes, {
            begin: (spread, middle) => {
                const { x, y } = this.inArea(middle);
                this.pinchStart = { cell: this.view.cell, spread: Math.max(1, spread), under: this.view.cellAt(x, y) };
            },
            move: (spread, middle) => {
                this.view.pinch(this.pinchStart, spread, this.inArea(middle));
                this.grid.show(this.view, false);
            },
            end: () => this.show(),
        });
        for (const type of ["focus", "blur"]) {
            canvas.addEventListener(type, () => this.grid && this.state().draft && this.redraw([this.cursor]));
        }
    }

    // Where fingers paint, the grid opens with cells a fingertip can hit, the player's start
    // in its middle; on a desktop, the whole maze.
    open() {
        const maze = mazeRules();
        if (!this.grid) {
            this.grid = new EditorGrid(this.canvas, maze);
            this.view = new GridView(maze.rows, maze.columns);
        }
        this.view.setArea(this.area.clientWidth, this.area.clientHeight);
        if (touchScreen()) {
            const start = maze.places.find((place) => place.kind === "player-start");
            this.view.open(TOUCH_CELL_PX, { row: start.row + 0.5, column: start.column + 0.5 });
        } else {
            this.view.fit();
        }
        this.grid.show(this.view);
    }

    // a point of the page in the grid's area
    inArea({ x, y }) {
        const box = this.area.getBoundingClientRect();
        return { x: x - box.left, y: y - box.top };
    }

    // what the grid shows
    seen() {
        const cursor = this.cursorShown && document.activeElement === this.canvas ? this.cursor : null;
        return { ...this.state(), cursor };
    }

    // the grid where its view places it, drawn again where its size changed
    show() {
        if (this.grid.show(this.view)) {
            this.grid.drawAll(this.seen());
        }
    }

    // The area's size, now or changed: on a desktop the whole maze fits it; where fingers
    // paint, the zoom stays and the grid's middle with it.
    layOut() {
        this.view.setArea(this.area.clientWidth, this.area.clientHeight);
        if (!touchScreen()) {
            this.view.fit();
        }
        this.show();
    }

    // the game's picture of the maze's text under the grid; only walls change it
    showPicture(text) {
        const walls = [...text].map((letter) => (letter === mazeRules().letters.wall ? "1" : "0")).join("");
        if (walls !== this.walls) {
            this.walls = walls;
            this.grid.setPicture(mazePicture(text));
        }
    }

    // the cells given, drawn again; every cell when cells is null
    redraw(cells) {
        if (cells === null) {
            this.grid.drawAll(this.seen());
        } else {
            this.grid.redraw(cells, this.seen());
        }
    }

    // the cells painted and those around them, whose look they may change
    redrawAround(painted, others) {
        const around = painted.flatMap(({ row, column }) =>
            AROUND.map(([down, right]) => ({ row: row + down, column: column + right })));
        this.redraw([...around, ...others]);
    }

    // a pointer paints: the keys' cursor hidden, the grid focused for the keys
    hideCursor() {
        this.cursorShown = false;
        this.redraw([this.cursor]);
        this.canvas.focus({ preventScroll: true });
    }

    moveCursor(row, column) {
        const { rows, columns } = mazeRules();
        const before = this.cursor;
        this.cursorShown = true;
        this.cursor = { row: Math.min(rows - 1, Math.max(0, row)), column: Math.min(columns - 1, Math.max(0, column)) };
        this.canvas.focus({ preventScroll: true });
        this.redraw([before, this.cursor]);
    }

    // where fingers paint, the grid moved to a cell
    centreOn(row, column) {
        this.view.centreOn({ row: row + 0.5, column: column + 0.5 });
        this.show();
    }

    key(cell) {
        return this.grid.key(cell);
    }
}
