// The Mazes list's door on the page: its button in the bar's menu, usable once the game
// answers. The list's module loads at its first opening, as most visits never open it.
import { game } from "../game/game.js";
import { lazyPart } from "./lazy-part.js";

const button = document.getElementById("mazes-open");
const dialog = document.getElementById("mazes");

// while the list is open the keys are its own
export const mazesOpen = () => dialog.open;

export function startMazesDoor() {
    game.addEventListener("ready", () => {
        button.disabled = false;
    });
    lazyPart(button, () => import("./maze-list.js"), (list) => list.openMazeList());
}
