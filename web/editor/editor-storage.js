// Where the editor's maze is kept: the browser's storage between visits, and a file the
// player saves.
// the maze and its parent (the maze kept before it, as the tab that kept it knew: what its
// changes are to), one value written at once, so that the two never disagree
const STORAGE_KEY = "travolk-editor-maze";
export const SAVED_NAME = "travolk-maze.txt";

// A cookie that a maze was kept: a browser short of space evicts the page's storage, not its
// cookies, so the editor can tell that the maze it kept is gone.
const KEPT_COOKIE = "travolk-maze-kept";

// True when kept; false when the browser refuses the page its storage (site data blocked,
// some private modes) or it is full.
export function keepMaze(text, parent) {
    try {
        localStorage.setItem(STORAGE_KEY, JSON.stringify({ maze: text, parent }));
    } catch (error) {
        return false;
    }
    document.cookie = `${KEPT_COOKIE}=1; max-age=${400 * 24 * 3600}; SameSite=Strict`;
    return true;
}

// Asks the browser, once, to keep the page's storage even when it runs short of space.
let persistAsked = false;
export function keepStorage() {
    if (!persistAsked) {
        persistAsked = true;
        navigator.storage?.persist?.().catch(() => {});
    }
}

// True, once, when a maze was kept in this browser and its storage no longer has it.
export function keptMazeLost() {
    if (keptMaze() !== null || !document.cookie.split("; ").includes(KEPT_COOKIE + "=1")) {
        return false;
    }
    document.cookie = `${KEPT_COOKIE}=; max-age=0; SameSite=Strict`;
    return true;
}

// listener(): another tab or window of the page kept a maze. Read what storage holds then:
// the event's own value may be older than the parent kept since.
export function followKeptMaze(listener) {
    window.addEventListener("storage", (event) => {
        if (event.key === STORAGE_KEY && event.newValue !== null) {
            listener();
        }
    });
}

// { maze, parent } as kept, or nulls (also where the browser refuses the page its storage);
// a maze kept alone by an older version has no parent
function stored() {
    try {
        const value = localStorage.getItem(STORAGE_KEY);
        return value === null ? { maze: null, parent: null }
            : value.startsWith("{") ? JSON.parse(value) : { maze: value, parent: null };
    } catch (error) {
        return { maze: null, parent: null };
    }
}

// the maze the editor kept, or null
export const keptMaze = () => stored().maze;

// the browser's storage as the tabs share a maze through it (see MazeSharing)
export const sharedMazes = { keep: keepMaze, kept: stored };

// the maze downloaded as SAVED_NAME
export function saveMaze(text) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([text], { type: "text/plain" }));
    link.download = SAVED_NAME;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
}
