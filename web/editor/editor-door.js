// The maze editor's door on the page: the Edit button, usable once the game answers. The
// editor's modules load at the first Edit, as most visits never open it.
import { game } from "../game/game.js";
import { lazyPart } from "../page/lazy-part.js";

const button = document.getElementById("edit");
let editor = null; // made at the first Edit

export const editorOpen = () => editor?.isOpen() ?? false;

// a key pressed while the editor is open (see editorOpen)
export const editorKey = (event) => editor.handleKey(event);

// The first Edit opens the editor once its modules have come, however many clicks come
// meanwhile; each later one opens or closes it.
export function startEditorDoor() {
    game.addEventListener("ready", () => {
        button.disabled = false;
    });
    lazyPart(button, async () => (editor = (await import("./editor.js")).startEditor()),
        (part) => (part.isOpen() ? part.close() : part.open()));
}
