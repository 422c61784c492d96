// The maze files a player played, kept in the browser's storage for the Mazes list: the
// last few, each once. What storage holds is checked before it is listed: another version
// of the page, or anyone with the browser, may have written it.
const STORAGE_KEY = "travolk-played-mazes";
const KEPT = 8;
const MAX_TEXT = 4096;

const isMaze = (maze) => typeof maze?.name === "string" && typeof maze.text === "string" && maze.text.length <= MAX_TEXT;

// [{ name, text }], the last played first; none where the browser refuses the page storage
export function playedMazes() {
    try {
        const kept = JSON.parse(localStorage.getItem(STORAGE_KEY) ?? "[]");
        return Array.isArray(kept) ? kept.filter(isMaze) : [];
    } catch (error) {
        return [];
    }
}

export function keepPlayedMaze(name, text) {
    const mazes = [{ name, text }, ...playedMazes().filter((maze) => maze.text !== text)].slice(0, KEPT);
    try {
        localStorage.setItem(STORAGE_KEY, JSON.stringify(mazes));
    } catch (error) {
        // not kept: the list goes without it
    }
}
