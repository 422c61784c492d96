// Mazes for the game: from a file chosen or dropped, from the page's link, from the editor or
// the Mazes list. Each is offered to the game, which plays it when it is playable; the
// report says what came of it, and the page's address becomes the share link of the maze
// handed over. A file played is kept for the list.
import { game, startGame } from "../game/game.js";
import { readMaze, offerMaze, mazeRules, currentMaze } from "../game/game-mazes.js";
import { encodeMaze, decodeMaze } from "./maze-link.js";
import { t, keepSaying } from "./language.js";
import { sayFinding } from "./sayings.js";
import { keepPlayedMaze } from "./maze-store.js";

const MAX_MAZE_BYTES = 64 * 1024;

const report = document.getElementById("maze-report");
const shareLink = document.getElementById("share-link");
let linkOffered = false;
let handed = null;   // the text of the last maze handed over and played, or null
let readInto = null; // while set, a file's maze goes to it (the editor), not to the game
let waiting = null;  // the last maze file offered before the game answered: { bytes, name }

// a line on the page's report line, in the visitor's words (words() gives it): what came
// of a maze, or another of the page's notes
export function sayOnReport(words, bad) {
    keepSaying(report, words, (text) => {
        report.textContent = text;
        report.title = text;
    });
    report.classList.toggle("bad", Boolean(bad));
}

function showShareLink(text) {
    shareLink.href = location.pathname + location.search + encodeMaze(text, mazeRules());
}

// A new game, when none is running; after a failure, the page afresh.
export function newGame() {
    if (game.failed) {
        location.reload();
    } else if (startGame()) {
        document.getElementById("canvas").focus();
    }
}

// Hands a maze file's bytes to the game; says what came of it, and what happens instead
// when it is not played, named() and otherwise() saying the maze's name and that. True when
// it plays: then the share link and the page's address are the maze's, made from the bytes
// handed over.
function playMaze(bytes, named, otherwise = () => t("the game goes on unchanged")) {
    const answer = offerMaze(bytes);
    sayOnReport(() => [answer.taken ? t("%s: playing it", named())
        : answer.playable ? t("%s: the game could not store it; %s", named(), otherwise())
        : t("%s: not playable, %s", named(), otherwise())]
        .concat(answer.findings.map((finding) => named() + ":" + sayFinding(finding))).join("\n"), !answer.taken);
    for (const finding of answer.findings) {
        console.log(named() + ":" + finding.said);
    }
    if (answer.taken) {
        handed = readMaze(bytes);
        showShareLink(handed);
        history.replaceState(null, "", shareLink.href);
        newGame();
        // the page's own signal that the maze is in play, which its tests wait for
        document.documentElement.dataset.mazeInPlay = String(Number(document.documentElement.dataset.mazeInPlay ?? 0) + 1);
    }
    return answer.taken;
}

// a maze's text, played as a file of its own: the editor's, or one the list names
export const playNamed = (text, name) => playMaze(new TextEncoder().encode(text), () => name);
export const playText = (text) => playMaze(new TextEncoder().encode(text), () => t("your maze"));

// While reader is set (the editor open), a file's maze is read into it as the game reads
// it, (text, name), instead of played.
export function readMazesInto(reader) {
    readInto = reader;
}

// A file's maze, read into the editor or played; before the game answers, it waits for it.
function takeFile(bytes, name) {
    if (!game.ready) {
        waiting = { bytes, name };
        sayOnReport(() => t("%s: waiting for the game to load", name));
    } else if (readInto) {
        readInto(readMaze(bytes), name);
    } else if (playMaze(bytes, () => name)) {
        keepPlayedMaze(name, handed);
    }
}

function offerFile(file) {
    if (!file) {
        return;
    }
    if (file.size > MAX_MAZE_BYTES) {
        sayOnReport(() => t("%1$s: %2$d bytes is too large for a maze file (at most %3$d); the game goes on unchanged",
            file.name, file.size, MAX_MAZE_BYTES), true);
        return;
    }
    if (file.size === 0) {
        sayOnReport(() => t("%s: the file is empty; the game goes on unchanged", file.name), true);
        return;
    }
    file.arrayBuffer().then((buffer) => takeFile(new Uint8Array(buffer), file.name),
        () => sayOnReport(() => t("%s: the file cannot be read; the game goes on unchanged", file.name), true));
}

// The maze of the page's link, once, before the first game starts; a file offered while the
// game loaded came later, and is played instead.
function offerLinkedMaze() {
    if (linkOffered || !location.hash) {
        return;
    }
    linkOffered = true;
    if (waiting) {
        return;
    }
    const maze = decodeMaze(location.hash, mazeRules());
    if (maze === null) {
        sayOnReport(() => t("The link's maze is damaged; playing the game's own maze"), true);
    } else {
        playMaze(new TextEncoder().encode(maze), () => t("linked maze"), () => t("playing the game's own maze"));
    }
}

// a file chosen, or dropped on the game or the editor
function followFiles() {
    document.getElementById("maze-file").addEventListener("change", (event) => {
        offerFile(event.target.files[0]);
        event.target.value = "";
    });
    const playArea = document.getElementById("play");
    playArea.addEventListener("dragover", (event) => {
        event.preventDefault();
        playArea.classList.add("dropping");
    });
    playArea.addEventListener("dragleave", () => playArea.classList.remove("dropping"));
    playArea.addEventListener("drop", (event) => {
        event.preventDefault();
        playArea.classList.remove("dropping");
        offerFile(event.dataTransfer.files[0]);
    });
}

// The linked maze, or a file offered while the game loaded, is handed over before the game
// starts; the share link of the maze played waits until the first frame has shown.
export function startMazes() {
    followFiles();
    game.addEventListener("ready", offerLinkedMaze);
    game.addEventListener("ready", () => {
        if (waiting) {
            takeFile(waiting.bytes, waiting.name);
            waiting = null;
        }
    });
    game.addEventListener("shown", () => showShareLink(handed ?? currentMaze()));
}
