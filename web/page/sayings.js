// What the game tells a player (a finding of a maze, a problem with the options) in the
// visitor's words: the game gives each as a code and its values, the contract the code's
// English words.
import { SAYINGS } from "../contract.js";
import { t } from "./language.js";

export const say = ({ code, values }) => t(SAYINGS[code], ...values);

// a finding as the maze tool writes it (LINE:COLUMN: error: words), in the visitor's words
export function sayFinding({ row, column, error, saying }) {
    return error ? t("%1$d:%2$d: error: %3$s", row + 1, column + 1, say(saying))
        : t("%1$d:%2$d: warning: %3$s", row + 1, column + 1, say(saying));
}
