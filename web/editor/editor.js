// The maze editor: a grid of the maze's cells to paint with a mouse, a finger or the keys,
// checked by the game after every change, kept in the browser's storage, saved as a file
// and played at once. While it is open the game is held still and the keys are the editor's.
// This class holds the editor's state and the Edit button's look (editor-door.js makes the
// editor at the first Edit); the tool bar, the grid in its area, the findings, the note and
// the sharing between tabs have classes of their own.
import { MazeDraft } from "./maze-draft.js";
import { holdGame } from "../game/game.js";
import { blankMaze, currentMaze, newMaze, randomSeed, mazeRules } from "../game/game-mazes.js";
import { playText, readMazesInto } from "../page/mazes.js";
import { EditorTools } from "./editor-tools.js";
import { EditorSurface, touchScreen } from "./editor-surface.js";
import { FindingList } from "./editor-report.js";
import { editorKey } from "./editor-keys.js";
import { followKeptMaze, keepStorage, keptMaze, keptMazeLost, saveMaze, sharedMazes } from "./editor-storage.js";
import { EditorNote } from "./editor-note.js";
import { MazeSharing } from "./maze-sharing.js";
import { t } from "../page/language.js";

const element = (id) => document.getElementById(id);

class MazeEditor {
    constructor() {
        this.panel = element("editor");
        this.area = element("editor-area");
        this.gridCanvas = element("editor-grid");
        this.note = new EditorNote(element("editor-note"), () => this.save());
        this.editButton = element("edit");
        this.findingList = new FindingList(element("editor-report"), element("editor-summary"), element("editor-side"),
            (row, column) => this.showFinding(row, column));
        this.tools = new EditorTools({
            undo: () => this.step(true),
            redo: () => this.step(false),
            fresh: () => this.replace(blankMaze(), () => t("A new maze: the border, the pen and pellets.")),
            fromGame: () => this.replace(currentMaze(), () => t("The maze being played.")),
            generate: () => this.replace(newMaze(randomSeed()), () => t("A new maze, made by the game.")),
            save: () => this.save(),
            play: () => this.playDraft(),
            close: () => this.close(),
        });
        this.draft = null;
        this.findings = [];
        this.findingAt = new Map(); // the findings by cell
        this.sharing = new MazeSharing(sharedMazes); // the maze shared with the page's other tabs

        this.surface = new EditorSurface(this.area, this.gridCanvas, {
            begin: () => this.beginStroke(),
            paint: (cells) => this.paintCells(cells),
            end: () => this.endStroke(),
            cancel: () => this.changed(this.draft.cancelStroke()),
        }, () => ({ draft: this.draft, findingAt: this.findingAt }));
        followKeptMaze(() => this.isOpen() && this.takeIn());
        new ResizeObserver(() => this.isOpen() && this.surface.layOut()).observe(this.area);
    }

    isOpen() {
        return !this.panel.hidden;
    }

    // Every change: kept, checked by the game, shown. cells: the cells painted, or none when
    // the whole maze may have changed.
    changed(cells = null) {
        const text = this.draft.text();
        if (!this.draft.inStroke()) {
            this.keep();
        }
        const before = this.findings;
        this.check(text);
        this.showHistory();
        this.surface.showPicture(text);
        if (cells === null) {
            this.surface.redraw(null);
        } else {
            this.surface.redrawAround(cells, [...before, ...this.findings]);
        }
    }

    // the game's findings, listed, on their cells and deciding Play
    check(text) {
        const checked = this.findingList.check(text, (cell) => this.surface.key(cell));
        ({ findings: this.findings, findingAt: this.findingAt } = checked);
        this.tools.showPlayable(checked.playable);
    }

    // The maze kept for the next visit and for other tabs, at the end of each stroke (so that
    // another tab takes a stroke whole).
    keep() {
        if (!this.sharing.keep(this.draft)) {
            this.note.notKept();
        }
    }

    // The maze another tab kept last, taken in as one step of the history once no stroke is
    // under way here; the note tells of any of this tab's cells the other painted.
    takeIn() {
        const merged = this.sharing.takeIn(this.draft);
        if (merged === null) {
            return;
        }
        if (merged.cells.length > 0) {
            this.note.takenIn(merged.lost);
            this.changed();
        } else if (merged.differs) {
            this.keep();
        }
    }

    showHistory() {
        this.tools.showHistory(this.draft.canUndo(), this.draft.canRedo());
    }

    beginStroke() {
        this.surface.hideCursor();
        this.draft.beginStroke();
    }

    // a stroke whole: kept, after another tab's maze kept during it was taken in
    endStroke() {
        this.draft.endStroke();
        this.showHistory();
        if (this.sharing.strokeEnded()) {
            this.takeIn();
        }
        this.keep();
    }

    // the tool's letter into a cell, and its mirror image when asked; the cells painted
    paint({ row, column }) {
        const mirror = this.tools.mirror;
        const cells = mirror ? [{ row, column }, { row, column: this.draft.mirrored(column) }] : [{ row, column }];
        return this.draft.paint(row, column, mazeRules().letters[this.tools.cell], mirror) ? cells : [];
    }

    paintCells(cells) {
        const painted = cells.flatMap((cell) => this.paint(cell));
        if (painted.length > 0) {
            keepStorage();
            this.changed(painted);
        }
    }

    // a finding chosen: the cursor on its cell, and where fingers paint, the grid moved to it
    // with the list out of its way
    showFinding(row, column) {
        this.surface.moveCursor(row, column);
        if (touchScreen()) {
            this.surface.centreOn(row, column);
            this.findingList.open(false);
        }
    }

    step(undo) {
        if (undo ? this.draft.undo() : this.draft.redo()) {
            this.changed();
        }
    }

    // the draft replaced by text, and the note saying so (said() in the visitor's words)
    replace(text, said) {
        this.draft.replace(text);
        this.note.say(said);
        this.changed();
    }

    save() {
        saveMaze(this.draft.text());
        this.note.saved();
    }

    // The game takes the maze only when its own check passes; then the editor gives way.
    playDraft() {
        if (playText(this.draft.text())) {
            this.close();
        } else {
            this.note.notPlayed();
        }
    }

    // The maze kept, or the one being played, at the first opening; then the one left, with
    // what other tabs kept since taken in.
    open() {
        if (!this.draft) {
            if (keptMazeLost()) {
                this.note.lost();
            }
            const maze = mazeRules();
            this.draft = new MazeDraft(keptMaze() || currentMaze(), maze.rows, maze.columns);
            this.sharing.know(this.draft.text());
        }
        holdGame("editor", true);
        readMazesInto((text, name) => this.load(text, name));
        this.panel.hidden = false;
        this.editButton.setAttribute("aria-expanded", "true");
        this.surface.open();
        this.takeIn();
        this.changed();
        this.gridCanvas.focus({ preventScroll: true });
    }

    close() {
        this.tools.closeMenu();
        this.panel.hidden = true;
        this.editButton.setAttribute("aria-expanded", "false");
        readMazesInto(null);
        holdGame("editor", false);
        element("canvas").focus();
    }

    // A key pressed while the editor is open; the game never sees it.
    handleKey(event) {
        editorKey(this, event);
    }

    // a maze file's text as the game read it, in place of the editor's
    load(text, name) {
        this.replace(text, () => t("Loaded %s.", name));
    }
}

export function startEditor() {
    return new MazeEditor();
}
