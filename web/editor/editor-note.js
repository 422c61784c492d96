// What the editor says under its grid: what came of the last thing done, and once a visit
// that the browser keeps no maze for the page.
import { SAVED_NAME } from "./editor-storage.js";
import { t, keepSaying } from "../page/language.js";

export class EditorNote {
    // save(): what the Save button of the note that the browser keeps no maze does
    constructor(element, save) {
        this.element = element;
        this.save = save;
        this.notKeptSaid = false;
    }

    // words(): the note in the visitor's words
    say(words) {
        keepSaying(this.element, words);
    }

    // the maze kept between visits is gone
    lost() {
        this.say(() => t("The maze you kept in this browser is gone: the browser cleared this page's storage."));
    }

    // once a visit: the browser refuses the page its storage, so only a file keeps the maze
    notKept() {
        if (this.notKeptSaid) {
            return;
        }
        this.notKeptSaid = true;
        const save = document.createElement("button");
        save.type = "button";
        save.addEventListener("click", this.save);
        keepSaying(this.element, () => t("This browser keeps no maze for this page between visits: Save keeps yours as a file."),
            (text) => {
                save.textContent = t("Save");
                this.element.replaceChildren(text + " ", save);
            });
    }

    saved() {
        this.say(() => t("Saved as %s: play it with travolk-maze build, or load it here.", SAVED_NAME));
    }

    notPlayed() {
        this.say(() => t("The game did not take this maze: see the findings."));
    }

    // another tab's maze taken in: lost, the cells of this tab's that it painted over
    takenIn(lost) {
        this.say(() => (lost.length === 0
            ? t("Changes from another window of this page are in (Undo takes them back).")
            : t("Another window of this page painted %d of the cells you had painted: its cells are shown (Undo brings yours back).",
                lost.length)));
    }
}
