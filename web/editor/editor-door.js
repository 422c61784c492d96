// The maze editor's door on the page: the Edit button, usable once the game answers. The
// editor's modules load at the first Edit, as most visits never open it.
import { game } from "../game/game.js";

const button = document.getElementById("edit");
let editor = null; // made at the first Edit

export const editorOpen = () => editor?.isOpen() ?? false;

// a key pressed while the editor is open (see editorOpen)
export const editorKey = (event) => editor.handleKey(event);

let importing = false; // the editor's modules are on their way

// The first Edit opens the editor once its modules have come, however many clicks come
// meanwhile; each later one opens or closes it.
async function openOrClose() {
    if (editor) {
        editor.isOpen() ? editor.close() : editor.open();
        return;
    }
    if (importing) {
        return;
    }
    importing = true;
    try {
        const { startEditor } = await import("./editor.js");
        editor = startEditor();
        editor.open();
    } finally {
        importing = false;
    }
}

export function startEditorDoor() {
    game.addEventListener("ready", () => {
        button.disabled = false;
    });
    button.addEventListener("click", openOrClose);
}
