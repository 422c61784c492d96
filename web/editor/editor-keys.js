// The open editor's keys: Escape closes its menu, then the editor; Ctrl+Z and Ctrl+Y undo
// and redo; the arrows move the cursor; a tool's key chooses the tool; Space and Enter paint
// the cursor's cell (but on a button). The keys it takes do nothing else.
const ARROWS = { ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1] };

export function editorKey(editor, event) {
    const control = event.ctrlKey || event.metaKey;
    const onButton = event.target instanceof HTMLButtonElement || event.target instanceof HTMLAnchorElement;
    const tool = control ? undefined : editor.tools.toolOfKey(event.key);
    if (event.key === "Escape") {
        if (!editor.tools.closeMenu()) {
            editor.close();
        }
    } else if (control && (event.key === "z" || event.key === "Z")) {
        editor.step(!event.shiftKey);
    } else if (control && event.key === "y") {
        editor.step(false);
    } else if (ARROWS[event.key]) {
        const [down, right] = ARROWS[event.key];
        const { cursor } = editor.surface;
        editor.surface.moveCursor(cursor.row + down, cursor.column + right);
    } else if (tool) {
        editor.tools.choose(tool);
    } else if ((event.key === " " || event.key === "Enter") && !onButton) {
        editor.paintCells([editor.surface.cursor]);
    } else {
        return;
    }
    event.preventDefault();
}
