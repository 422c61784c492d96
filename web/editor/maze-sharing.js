// One maze shared by the page's tabs: each keeps its maze at the end of a stroke with its
// parent, the maze kept before it as that tab knew it, and takes in what another tab kept as
// one step of its own history. A maze's changes are to its parent where this tab knew that
// one; otherwise this tab missed mazes (its editor was closed) and takes in every change
// since the maze it knew last. This tab's own changes stay, but for the cells the other
// painted too (lost); an undo there takes the step out here too.
//
// storage: { keep(text, parent) (false when refused), kept() ({ maze, parent }, nulls when
// none) }.
export class MazeSharing {
    constructor(storage, remembered = 64) {
        this.storage = storage;
        this.remembered = remembered; // the mazes a tab remembers: enough to tell what another painted on
        this.known = null;            // the maze kept last, as this tab knows it: its own, or taken in
        this.mazesKnown = new Set();  // the mazes this tab has known, the oldest first
        this.behind = false;          // another tab kept a maze during a stroke here
    }

    // the maze kept last, as this tab knows it
    know(text) {
        this.known = text;
        this.mazesKnown.delete(text);
        this.mazesKnown.add(text);
        if (this.mazesKnown.size > this.remembered) {
            this.mazesKnown.delete(this.mazesKnown.values().next().value);
        }
    }

    // The draft's maze kept for the next visit and for other tabs; false when the storage
    // refuses it.
    keep(draft) {
        const text = draft.text();
        if (!this.storage.keep(text, this.known)) {
            return false;
        }
        this.know(text);
        return true;
    }

    // The maze another tab kept last, merged into the draft: { cells, lost, differs (the draft
    // is not that maze: its own changes stay, to be kept) }. Null when there is none, or
    // while a stroke is under way (see strokeEnded).
    takeIn(draft) {
        if (draft.inStroke()) {
            this.behind = true;
            return null;
        }
        const { maze, parent } = this.storage.kept();
        if (maze === null) {
            return null;
        }
        const merged = draft.merge(this.mazesKnown.has(parent) ? parent : this.known, maze);
        this.know(maze);
        return { ...merged, differs: draft.text() !== maze };
    }

    // A stroke ended here: true when another tab kept a maze during it, to take in now.
    strokeEnded() {
        const behind = this.behind;
        this.behind = false;
        return behind;
    }
}
