// Two tabs editing one maze through the browser's storage: no stroke of either is lost,
// whether side by side, painted during the other's stroke or before its news came, missed
// while an editor was closed, or undone.
import { test } from "node:test";
import assert from "node:assert/strict";
import { MazeDraft } from "../../../web/editor/maze-draft.js";
import { MazeSharing } from "../../../web/editor/maze-sharing.js";

const [ROWS, COLUMNS] = [31, 28];
const START = "X".repeat(COLUMNS) + "\n" + ("X" + "D".repeat(COLUMNS - 2) + "X\n").repeat(ROWS - 2) + "X".repeat(COLUMNS) + "\n";
// the walls of row 1 of a maze's text, by column
const walls = (text) => [...text.split("\n")[1]].flatMap((letter, column) => (letter === "X" && column % 27 ? [column] : []));

// A tab as the editor runs one: a maze kept at a stroke's end, another's taken in at the news
// of it (or after the stroke under way), its own changes then kept too.
class Tab {
    constructor(storage) {
        this.draft = new MazeDraft(START, ROWS, COLUMNS);
        this.sharing = new MazeSharing(storage(this));
        this.sharing.know(START);
        this.open = true;
        this.lost = 0;
    }

    takeIn() {
        const merged = this.sharing.takeIn(this.draft);
        this.lost += merged?.lost.length ?? 0;
        if (merged?.differs) {
            this.sharing.keep(this.draft);
        }
    }

    // a wall painted in row 1; the stroke may be begun and ended apart
    paint(column, { begin = true, end = true } = {}) {
        if (begin) {
            this.draft.beginStroke();
            this.draft.paint(1, column, "X");
        }
        if (end) {
            this.draft.endStroke();
            if (this.sharing.strokeEnded()) {
                this.takeIn();
            }
            this.sharing.keep(this.draft);
        }
    }

    undo() {
        this.draft.undo();
        this.sharing.keep(this.draft);
    }
}

test("two tabs, one maze: every stroke kept, and undo takes back one's own or another's", () => {
    // the browser's storage; each keep is news to the other tabs once deliver() runs, later,
    // as the browser's storage event is
    const stored = { maze: null, parent: null };
    const news = [];
    const tabs = [];
    const storage = (self) => ({
        keep(maze, parent) {
            Object.assign(stored, { maze, parent });
            news.push(...tabs.filter((tab) => tab !== self));
            return true;
        },
        kept: () => ({ ...stored }),
    });
    const deliver = () => {
        while (news.length > 0) {
            const tab = news.shift();
            if (tab.open) {
                tab.takeIn();
            }
        }
    };
    const [one, two] = [new Tab(storage), new Tab(storage)];
    tabs.push(one, two);
    const steps = [
        { what: "side by side", run: () => [one.paint(1), deliver(), two.paint(3), deliver(), one.paint(5)] },
        { what: "missed while the editor was closed", run: () => {
            two.open = false;
            [one.paint(7), one.paint(8), deliver()];
            two.open = true;
            [two.takeIn(), two.paint(9)];
        } },
        // taken in as the stroke ends, before the news of this tab's own stroke is out
        { what: "painted during a stroke", run: () => [one.paint(11, { end: false }), two.paint(13), deliver(),
            one.paint(11, { begin: false }), assert.ok(walls(one.draft.text()).includes(13), "taken in late")] },
        { what: "painted before the other's news came", run: () => [one.paint(14), two.paint(16)] },
        { what: "its own stroke undone", run: () => [two.paint(18), deliver(), two.undo()] },
        { what: "another's stroke undone", run: () => [one.paint(20), deliver(), two.undo()] },
    ];
    // the walls each step adds, and so the walls after it
    const added = [[1, 3, 5], [7, 8, 9], [11, 13], [14, 16], [], []];
    const expected = added.map((_, i) => added.slice(0, i + 1).flat());
    steps.forEach(({ what, run }, i) => {
        run();
        deliver();
        for (const text of [stored.maze, one.draft.text(), two.draft.text()]) {
            assert.deepEqual(walls(text), expected[i], what);
        }
    });
    assert.deepEqual([one.lost, two.lost], [0, 0], "a cell of one tab's painted over by the other");
});
