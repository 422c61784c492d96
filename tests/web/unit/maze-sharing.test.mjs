// Two tabs editing one maze through the browser's storage: no stroke of either is lost,
// whether side by side, painted at once, missed while an editor was closed, or undone.
import { test } from "node:test";
import assert from "node:assert/strict";
import { MazeDraft } from "../../../web/maze-draft.js";
import { MazeSharing } from "../../../web/maze-sharing.js";

const [ROWS, COLUMNS] = [31, 28];
const START = "X".repeat(COLUMNS) + "\n" + ("X" + "D".repeat(COLUMNS - 2) + "X\n").repeat(ROWS - 2) + "X".repeat(COLUMNS) + "\n";

// the browser's storage that the tabs share; each keep is told to the other tabs later, as
// the browser's storage event is, when deliver() runs
function browser() {
    const stored = { maze: null, parent: null };
    const tabs = [];
    const pending = [];
    const storage = (self) => ({
        keep(maze, parent) {
            Object.assign(stored, { maze, parent });
            pending.push(...tabs.filter((tab) => tab !== self()));
            return true;
        },
        kept: () => ({ ...stored }),
    });
    const deliver = () => {
        while (pending.length > 0) {
            const tab = pending.shift();
            if (tab.open) {
                tab.takeIn();
            }
        }
    };
    const tab = () => {
        const draft = new MazeDraft(START, ROWS, COLUMNS);
        const it = { draft, open: true, lost: 0 };
        it.sharing = new MazeSharing(storage(() => it));
        it.sharing.know(START);
        it.takeIn = () => {
            const merged = it.sharing.takeIn(draft);
            it.lost += merged?.lost.length ?? 0;
            if (merged?.differs) {
                it.sharing.keep(draft);
            }
        };
        // a wall painted at a cell of row 1; the stroke may be begun and ended apart
        it.paint = (column, { begin = true, end = true } = {}) => {
            if (begin) {
                draft.beginStroke();
                draft.paint(1, column, "X");
            }
            if (end) {
                draft.endStroke();
                if (it.sharing.strokeEnded()) {
                    it.takeIn();
                }
                it.sharing.keep(draft);
            }
        };
        it.undo = () => draft.undo() && it.sharing.keep(draft);
        tabs.push(it);
        return it;
    };
    return { stored, tab, deliver };
}

// the walls of row 1 in a maze's text
const walls = (text) => [...text.split("\n")[1]].flatMap((letter, column) => (letter === "X" && column > 0 && column < COLUMNS - 1 ? [column] : []));

test("two tabs, one maze: every stroke kept, and undo takes back one's own or another's", () => {
    const { stored, tab, deliver } = browser();
    const [one, two] = [tab(), tab()];
    const steps = [
        { what: "side by side", run: () => [one.paint(1), deliver(), two.paint(3), deliver(), one.paint(5)],
            walls: [1, 3, 5] },
        { what: "missed while the editor was closed", run: () => {
            two.open = false;
            one.paint(7);
            one.paint(8);
            deliver();
            two.open = true;
            two.takeIn();
            two.paint(9);
        }, walls: [1, 3, 5, 7, 8, 9] },
        // taken in as the stroke ends, before the news of this tab's own stroke is out
        { what: "painted during a stroke", run: () => [one.paint(11, { end: false }), two.paint(13), deliver(),
            one.paint(11, { begin: false }), assert.ok(walls(one.draft.text()).includes(13), "taken in late")],
        walls: [1, 3, 5, 7, 8, 9, 11, 13] },
        { what: "painted before the other's news came", run: () => [one.paint(14), two.paint(16)],
            walls: [1, 3, 5, 7, 8, 9, 11, 13, 14, 16] },
        { what: "its own stroke undone", run: () => [two.paint(18), deliver(), two.undo()],
            walls: [1, 3, 5, 7, 8, 9, 11, 13, 14, 16] },
        { what: "another's stroke undone", run: () => [one.paint(20), deliver(), two.undo()],
            walls: [1, 3, 5, 7, 8, 9, 11, 13, 14, 16] },
    ];
    for (const { what, run, walls: expected } of steps) {
        run();
        deliver();
        assert.deepEqual(walls(stored.maze), expected, `${what}: kept`);
        assert.deepEqual([walls(one.draft.text()), walls(two.draft.text())], [expected, expected], `${what}: both tabs`);
    }
    assert.deepEqual([one.lost, two.lost], [0, 0], "a cell of one tab's painted over by the other");
});
