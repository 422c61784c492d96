// The maze editor's door on the page: the Edit button, usable once the game answers. The
// editor's modules load at the first Edit, as most visits never open it.
import { game } from "./game.js";

const button = document.getElementById("edit");
let editor = null; // made at the first Edit

export const editorOpen = () => editor?.isOpen() ?? false;

// a key pressed while the editor is open (see editorOpen)
export const editorKey = (event) => editor.handleKey(event);

async function openOrClose() {
    if (!editor) {
        const { startEditor } = await import("./editor.js");
        editor ??= startEditor();
    }
    if (editor.isOpen()) {
        editor.close();
    } else {
        editor.open();
    }
}

export function startEditorDoor() {
    game.addEventListener("ready", () => {
        button.disabled = false;
    });
    button.addEventListener("click", openOrClose);
}
